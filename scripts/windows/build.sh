#!/usr/bin/env bash
# Cross-builds the Qt-free core, duno-cli.exe and the core and command-line tests for 64-bit
# Windows with Debian's mingw-w64, into OUT (default build-windows). The libraries come from
# scripts/windows/deps.sh (cached outside the work tree).
#   OUT/bin/duno-cli.exe, OUT/bin/duno_core_tests.exe, OUT/bin/duno_cli_tests.exe
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath -m "${1:-$root/build-windows}")"
prefix="$(bash "$root/scripts/windows/deps.sh")"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=
export PKG_CONFIG_SYSROOT_DIR=
mkdir -p "$out"
# ccache, where installed, keeps the compiled objects between CI runs in the same cache folder.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_DIR="${CCACHE_DIR:-$(dirname "$prefix")/ccache}"
  # Paths inside the work tree count relative to it, so another checkout finds the objects too.
  export CCACHE_BASEDIR="$root"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake" \
  -DDUNO_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DDUNO_CORE_ONLY=ON -DDUNO_BENCHMARKS=OFF "${launcher[@]}" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log"; exit 1; }
cmake --build "$out" -j "${DUNO_JOBS:-$(nproc)}"
