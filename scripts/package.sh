#!/usr/bin/env bash
# Builds the Debian package and the portable archive (CPack) into BUILD/packages/:
#   duno_VERSION_ARCH.deb                 apt install ./duno_….deb
#   duno-VERSION-linux-ARCH.tar.gz        unpack anywhere, start bin/duno
# BUILD defaults to build-package, configured for the packages alone (no tests, no
# benchmarks); CI passes its own build folder, which is already built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
if [ $# -eq 0 ]; then
  bash scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DDUNO_BENCHMARKS=OFF -DDUNO_FUZZ=OFF
fi
cmake --build "$build" -j "${DUNO_JOBS:-$(nproc)}"
(cd "$build" && cpack -B "$PWD/packages" -G "DEB;TGZ" >/dev/null)
rm -rf "$build/packages/_CPack_Packages"
ls -1 "$build"/packages/*.deb "$build"/packages/*.tar.gz
