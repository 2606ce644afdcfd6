#!/usr/bin/env bash
# Builds the program (without tests, benchmarks or fuzz targets) and starts it on the bundled
# sample installation. "noup": the sample's update server is fictitious, so the start does not
# look for a new version; other arguments (a quotation file) are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DDUNO_BENCHMARKS=OFF -DDUNO_FUZZ=OFF
cmake --build build --target duno duno-cli stage_installation manual
exec build/bin/duno noup "$@"
