#!/usr/bin/env bash
# Builds the program and starts it on the bundled sample installation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target duno duno-cli stage_installation
exec build/bin/duno "$@"
