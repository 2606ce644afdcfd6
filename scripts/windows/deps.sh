#!/usr/bin/env bash
# Builds the libraries the Windows build links, with Debian's mingw-w64 cross compiler, from
# Debian's own sources: libsodium and libxlsxwriter from their source packages (fetched with
# a private apt configuration, so the machine's sources stay as they are), googletest from
# /usr/src/googletest, nlohmann-json as the headers Debian ships, zlib from libz-mingw-w64-dev.
# Everything lands in one prefix in a cache folder outside the work tree; a finished prefix
# is reused. Prints the prefix.
#   DUNO_WINDOWS_CACHE  the cache folder (default ${XDG_CACHE_HOME:-$HOME/.cache}/duno-windows)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="${DUNO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/duno-windows}"
host=x86_64-w64-mingw32
# Bump when what is built here changes, so an old prefix is not taken for a new one.
recipe=2
prefix="$cache/prefix-$recipe"
jobs=$(nproc)
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
work="$cache/work-$recipe"
# Older prefixes are of no further use.
rm -rf "$cache"/prefix-* "$cache"/work-*
mkdir -p "$work" "$prefix"
log="$cache/deps.log"
exec 3>&1 4>&2 1>"$log" 2>&1
trap 'status=$?; [ $status = 0 ] || { echo "scripts/windows/deps.sh failed; the end of $log:" >&4; tail -40 "$log" >&4; }' EXIT

toolchain="$here/mingw-toolchain.cmake"
cmake_cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DDUNO_WINDOWS_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF)

# Source packages through a private apt configuration: deb-src entries for the machine's own
# Debian mirrors, lists kept in the cache.
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
: >"$apt_dir/sources.list"
found=0
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian' "$f" || continue
  sed -e 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  found=1
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >>"$apt_dir/sources.list" || true
  grep -qE '^deb-src ' "$apt_dir/sources.list" && found=1
fi
[ "$found" = 1 ] || { echo "no Debian apt sources found" >&3; exit 1; }
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list"
  -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
  -o APT::Sandbox::User=root -o Debug::NoLocking=1)
mkdir -p "$apt_dir/cache/archives/partial"
apt-get "${apt_opts[@]}" update -qq
fetch_source() {
  (cd "$work" && apt-get "${apt_opts[@]}" source -qq --download-only "$1")
  (cd "$work" && dpkg-source --no-check -x "$(ls "$work"/"$1"_*.dsc | head -1)" "$work/$1-src")
}

# zlib: the import library is dropped so that everything links statically.
mkdir -p "$prefix/include" "$prefix/lib"
cp /usr/$host/include/zlib.h /usr/$host/include/zconf.h "$prefix/include/"
cp /usr/$host/lib/libz.a "$prefix/lib/"

# libsodium
fetch_source libsodium
(cd "$work/libsodium-src" &&
  ./autogen.sh -s && ./configure --host=$host --prefix="$prefix" --disable-shared --enable-static \
    --disable-dependency-tracking CFLAGS="-O2" &&
  make -j"$jobs" && make install)

# libxlsxwriter (zlib above; its bundled minizip and tmpfileplus)
fetch_source libxlsxwriter
cmake -S "$work/libxlsxwriter-src" -B "$work/xlsxwriter-build" "${cmake_cross[@]}" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF -DUSE_SYSTEM_MINIZIP=OFF
cmake --build "$work/xlsxwriter-build" -j"$jobs"
cmake --install "$work/xlsxwriter-build"

# googletest and googlemock
cmake -S /usr/src/googletest -B "$work/gtest-build" "${cmake_cross[@]}" -Dgtest_disable_pthreads=OFF
cmake --build "$work/gtest-build" -j"$jobs"
cmake --install "$work/gtest-build"

# nlohmann-json: headers and CMake package as Debian ships them
mkdir -p "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix" >&3
