#!/usr/bin/env bash
# Builds everything and runs every test: the source checks, the full build, the Windows build
# of the core and duno-cli under Wine (scripts/windows/), the Qt-free core alone as a
# core-only consumer builds it, then everything again under AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checks included), the fuzz targets for a short fixed number
# of runs each (scripts/fuzz-short.sh); at the end the work tree must be as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

bash scripts/check-layers.sh
bash scripts/check-format.sh

# scripts/run.sh builds into the same folder without tests and benchmarks: switch them on.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DDUNO_BENCHMARKS=ON
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
# The .deb and the portable archive from that build: lintian, the metadata validators and the
# programs run from the unpacked packages.
bash scripts/package.sh build
bash scripts/check-package.sh build

# The core and duno-cli for Windows, cross-built and run under Wine against the Linux build;
# then the installer, installed silently under Wine.
bash scripts/windows/build.sh build-windows
LINUX_CLI=build/bin/duno-cli bash scripts/windows/test.sh build-windows
bash scripts/windows/installer.sh build-windows

cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUNO_CORE_ONLY=ON -DDUNO_BENCHMARKS=OFF
cmake --build build-core -j "$jobs"
ctest --test-dir build-core --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUNO_SANITIZE=ON -DDUNO_BENCHMARKS=OFF \
  -DDUNO_MANUAL=OFF
cmake --build build-asan -j "$jobs"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash scripts/fuzz-short.sh

# The build and the tests work on temporary copies: the work tree must be as it was.
bash scripts/check-clean-tree.sh
