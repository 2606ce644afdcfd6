#!/usr/bin/env bash
# Long local fuzzing runs: builds the fuzz targets (build-fuzz/) and runs each for RUNS
# executions (default 10 million), JOBS at a time (default 6), in the background of this
# script. Work corpora, logs and findings stay in build-fuzz/ (corpus/, logs/, artifacts/);
# the seeds of tests/fuzz/corpus are only read. A finding is a file in
# build-fuzz/artifacts/NAME/; keep it as a regression test (tests/core/fuzz_regressions/).
#   scripts/fuzz-long.sh [NAME ...]     e.g. scripts/fuzz-long.sh catalogue module
# Environment: RUNS, JOBS, MAX_LEN (default 4096), EXTRA (more libFuzzer flags).
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-10000000}
JOBS=${JOBS:-6}
MAX_LEN=${MAX_LEN:-4096}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDUNO_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "${BUILD_JOBS:-4}"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do n=$(basename "$f" .cpp); names+=("${n#fuzz_}"); done
fi
mkdir -p build-fuzz/logs
run_one() {
  local n=$1
  mkdir -p "build-fuzz/corpus/$n" "build-fuzz/artifacts/$n" build-fuzz/run
  # A copy runs, so a rebuild during a long run leaves it alone.
  cp "build-fuzz/bin/fuzz_$n" "build-fuzz/run/fuzz_$n"
  local seeds=()
  [ -d "tests/fuzz/corpus/$n" ] && seeds=("tests/fuzz/corpus/$n")
  local rc=0
  "build-fuzz/run/fuzz_$n" -runs="$RUNS" -max_len="$MAX_LEN" -rss_limit_mb=2048 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$n/" ${EXTRA:-} \
    "build-fuzz/corpus/$n" "${seeds[@]}" >"build-fuzz/logs/$n.log" 2>&1 || rc=$?
  echo "$n: exit $rc, $(grep -E '^stat::number_of_executed_units' "build-fuzz/logs/$n.log" | awk '{print $2}') runs," \
    "$(grep -E '^#[0-9]+' "build-fuzz/logs/$n.log" | grep -o 'cov: [0-9]*' | tail -1)," \
    "$(ls "build-fuzz/artifacts/$n" | wc -l) finding(s)"
}
running=0
for n in "${names[@]}"; do
  run_one "$n" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
