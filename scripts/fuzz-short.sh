#!/usr/bin/env bash
# The fuzz targets in CI: builds them (build-fuzz-ci/) and runs each for a short fixed number
# of runs from its seeds, two at a time; any finding fails the run. Long runs:
# scripts/fuzz-long.sh. The seeds are only read; what a run finds stays in build-fuzz-ci/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
CC=clang CXX=clang++ cmake -S . -B build-fuzz-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDUNO_FUZZ=ON >/dev/null
cmake --build build-fuzz-ci -j "$jobs"
# Runs per target: the cheap parsers get many, the targets that build a whole assembly few.
declare -A runs=([assembly]=40 [module]=40 [catalogue]=1000 [csv_grid]=1000 [user_settings]=2000)
default_runs=4000
status=0
pids=()
names=()
for f in tests/fuzz/fuzz_*.cpp; do
  n=$(basename "$f" .cpp)
  n=${n#fuzz_}
  work="build-fuzz-ci/corpus/$n"
  mkdir -p "$work" "build-fuzz-ci/artifacts/$n"
  seeds=()
  [ -d "tests/fuzz/corpus/$n" ] && seeds=("tests/fuzz/corpus/$n")
  "build-fuzz-ci/bin/fuzz_$n" -runs="${runs[$n]:-$default_runs}" -max_len=4096 -seed=1 \
    -rss_limit_mb=2048 -timeout=30 -artifact_prefix="build-fuzz-ci/artifacts/$n/" \
    "$work" "${seeds[@]}" >"build-fuzz-ci/$n.log" 2>&1 &
  pids+=($!)
  names+=("$n")
  if [ ${#pids[@]} -ge 2 ]; then
    wait "${pids[0]}" || { echo "fuzz_${names[0]}: finding, see build-fuzz-ci/${names[0]}.log"; status=1; }
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { echo "fuzz_${names[$i]}: finding, see build-fuzz-ci/${names[$i]}.log"; status=1; }
done
[ "$status" -eq 0 ] && echo "Fuzz targets: no finding."
exit "$status"
