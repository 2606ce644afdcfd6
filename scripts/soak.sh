#!/usr/bin/env bash
# Long differential soak walks of the main window (tests/gui/tst_soak.cpp): builds the test
# and walks ACTIONS random user actions (default 100000) for each seed (default 1 2 3), one
# seed after another, on the offscreen platform. Prints each seed's result and the shortest
# action list of every difference found. The walks work on temporary copies of the sample
# installation; the logs go to a temporary folder (SOAK_LOGS to choose one).
#   scripts/soak.sh [ACTIONS] [SEED ...]      e.g. scripts/soak.sh 20000 7 8 9
# Environment: BUILD (build folder, default build), SOAK_SEGMENT (actions between fresh
# programs, default the test's), SOAK_AVOID (comma-separated NAME or NAME=TEXT: controls,
# items or typed texts the walk leaves alone, to look past a known difference), BUILD_JOBS.
# A printed action list replays on its own: DUNO_SOAK_REPLAY=FILE QT_QPA_PLATFORM=offscreen
# BUILD/bin/tst_soak (DUNO_SOAK_DEBUG=1 traces it).
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-100000}
[ $# -gt 0 ] && shift
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3)
build=${BUILD:-build}
logs=${SOAK_LOGS:-$(mktemp -d "${TMPDIR:-/tmp}/duno-soak.XXXXXX")}
mkdir -p "$logs"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUNO_BENCHMARKS=OFF
fi
cmake --build "$build" --target tst_soak -j "${BUILD_JOBS:-$(nproc)}"
# A copy runs, so a rebuild during a long walk leaves it alone.
bin="$logs/tst_soak"
cp "$build/bin/tst_soak" "$bin"

failed=0
for seed in "${seeds[@]}"; do
  log="$logs/seed-$seed.log"
  start=$(date +%s)
  rc=0
  env DUNO_SOAK_ACTIONS="$actions" DUNO_SOAK_SEED="$seed" \
    ${SOAK_SEGMENT:+DUNO_SOAK_SEGMENT="$SOAK_SEGMENT"} ${SOAK_AVOID:+DUNO_SOAK_AVOID="$SOAK_AVOID"} \
    QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000 \
    "$bin" >"$log" 2>&1 || rc=$?
  took=$(($(date +%s) - start))
  if [ "$rc" -eq 0 ]; then
    echo "seed $seed: no difference in $actions actions (${took} s)"
  else
    failed=1
    echo "seed $seed: DIFFERENCES (${took} s, exit $rc), log $log"
    # Every difference with its shortest action list and what differed, then the summary.
    sed -n '/^=== DIFFERENCE/,/^$/p' "$log"
  fi
  grep -E '^(soak seed|played by kind|differences:|  )' "$log" | sed -n '/^soak seed/,$p' |
    sed 's/^/    /'
done
echo "logs: $logs"
exit "$failed"
