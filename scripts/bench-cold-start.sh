#!/usr/bin/env bash
# Cold start of the program to its password window against a trivial Qt Widgets program
# showing one input box (bench_trivial_qt), each a whole process from exec until the X server
# maps its window; median of RUNS (default 20) interleaved starts after one warm-up each:
#   scripts/bench-cold-start.sh [BUILD_DIR]        (default: build)
# The program starts with "noup", so the update check before the login (whose time is the
# network's) is left out.
# DUNO=path/to/duno times another build of the program (say, one from before a change).
# Prints one line, tab-separated: step, "× ratio (program ms vs trivial ms)", target.
# Uses the display of DISPLAY, or a private Xvfb when none is set. The program runs on a
# temporary copy of the sample installation; nothing is written into the repository.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$here/build}")"
bin="$build/bin"
runs="${RUNS:-20}"
for f in duno bench_trivial_qt cold_start_watch; do
    [ -x "$bin/$f" ] || { echo "missing $bin/$f (build the targets duno and bench)" >&2; exit 1; }
done
tmp="$(mktemp -d "${TMPDIR:-/tmp}/duno-cold.XXXXXX")"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display number itself and writes it to the descriptor.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
    [ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$tmp/display")"
fi
export QT_QPA_PLATFORM=xcb
# The single-instance marker lives here; a killed start leaves it behind.
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program reads its installation from its own folder.
cp -r "$here/sample-installation" "$tmp/inst"
cp "${DUNO:-$bin/duno}" "$tmp/inst/duno"

trivial() { "$bin/cold_start_watch" bench_trivial_qt 30000 "$bin/bench_trivial_qt"; }
password_box() { "$bin/cold_start_watch" bench_trivial_qt 30000 "$bin/bench_trivial_qt" --password-box; }
program() {
    rm -f "$XDG_RUNTIME_DIR"/*.marker
    "$bin/cold_start_watch" "Kalkulačný program DUNO" 30000 "$tmp/inst/duno" noup
}
trivial >/dev/null
password_box >/dev/null
program >/dev/null
for _ in $(seq "$runs"); do
    trivial >>"$tmp/trivial.txt"
    password_box >>"$tmp/box.txt"
    program >>"$tmp/program.txt"
done

python3 - "$tmp/program.txt" "$tmp/trivial.txt" "$tmp/box.txt" <<'PY'
import statistics, sys
p, t, b = (statistics.median(float(x) for x in open(f)) for f in sys.argv[1:4])
print(f"Cold start to the password window vs a trivial Qt program (xcb)\t"
      f"× {p / t:.2f} ({p:.0f} ms vs {t:.0f} ms)\t≤ × 1.15")
print(f"  the same vs a bare Qt program showing the same password box (xcb)\t"
      f"× {p / b:.2f} ({p:.0f} ms vs {b:.0f} ms)\t-")
PY
