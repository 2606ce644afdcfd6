#!/usr/bin/env bash
# Cold start of the program to its password window against a trivial Qt Widgets program
# showing one input box (bench_trivial_qt), each a whole process from exec until the X server
# maps its window; median of RUNS (default 20) interleaved starts after one warm-up each:
#   scripts/bench-cold-start.sh [BUILD_DIR]        (default: build)
# The program starts with "noup", so the update check before the login (whose time is the
# network's) is left out.
# DUNO=path/to/duno times another build of the program (say, one from before a change).
# Prints one line, tab-separated: step, "× ratio (program ms vs trivial ms)", target.
# CALLGRIND=1 adds the instructions of each program's main thread (valgrind) from exec until
# its window is mapped and painted, which stay steady on a busy machine where times do not.
# A start that fails is tried again; one that fails three times is left out and said on
# standard error, and the line says how many were left out.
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
# The single-instance lock lives here.
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program reads its installation from its own folder.
cp -r "$here/sample-installation" "$tmp/inst"
cp "${DUNO:-$bin/duno}" "$tmp/inst/duno"

# One start with a watcher; a start that fails (a machine too busy for the watcher's time,
# a window that never came) is tried again, up to three times.
watched() {  # title, program, arguments...
    local try
    for try in 1 2 3; do
        # A killed start leaves its single-instance lock and socket behind.
        rm -f "$XDG_RUNTIME_DIR"/*.lock "$XDG_RUNTIME_DIR"/*.socket
        if "$bin/cold_start_watch" "$@"; then return 0; fi
        echo "cold start of $3: try $try failed" >&2
    done
    return 1
}
trivial() { watched bench_trivial_qt 30000 "$bin/bench_trivial_qt"; }
password_box() { watched bench_trivial_qt 30000 "$bin/bench_trivial_qt" --password-box; }
program() { watched "Kalkulačný program DUNO" 30000 "$tmp/inst/duno" noup; }
trivial >/dev/null || true
password_box >/dev/null || true
program >/dev/null || true
touch "$tmp/trivial.txt" "$tmp/box.txt" "$tmp/program.txt"
for _ in $(seq "$runs"); do
    trivial >>"$tmp/trivial.txt" || true
    password_box >>"$tmp/box.txt" || true
    program >>"$tmp/program.txt" || true
done

# Main-thread instructions of one start under callgrind: exec until the window is mapped,
# and one second more for its first paint (the process is idle after it).
instructions() {  # name, title, program, arguments...
    local name="$1"
    shift
    rm -f "$tmp/cg.$name"*
    COLD_START_SETTLE_MS=1000 watched "$1" 120000 valgrind --tool=callgrind \
        --separate-threads=yes --callgrind-out-file="$tmp/cg.$name" --log-file="$tmp/vg.$name.log" \
        "${@:2}" >/dev/null || return 0
    sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$tmp/cg.$name-01" 2>/dev/null | head -n1 \
        >"$tmp/$name.ir"
}
if [ "${CALLGRIND:-0}" = 1 ]; then
    instructions trivial bench_trivial_qt "$bin/bench_trivial_qt"
    instructions program "Kalkulačný program DUNO" "$tmp/inst/duno" noup
fi

python3 - "$tmp" "$runs" <<'PY'
import os, statistics, sys
tmp, runs = sys.argv[1], int(sys.argv[2])
def samples(name):
    return [float(x) for x in open(os.path.join(tmp, name + ".txt")) if x.strip()]
def left_out(*lists):
    n = sum(runs - len(l) for l in lists)
    return f"; {n} of {runs * len(lists)} starts failed" if n else ""
p, t, b = samples("program"), samples("trivial"), samples("box")
name = "Cold start to the password window vs a trivial Qt program (xcb)"
if p and t:
    pm, tm = statistics.median(p), statistics.median(t)
    print(f"{name}\t× {pm / tm:.2f} ({pm:.0f} ms vs {tm:.0f} ms{left_out(p, t)})\t≤ × 1.15")
else:
    print(f"{name}\tnot measured: every start failed (see standard error)\t≤ × 1.15")
name = "  the same vs a bare Qt program showing the same password box (xcb)"
if p and b:
    pm, bm = statistics.median(p), statistics.median(b)
    print(f"{name}\t× {pm / bm:.2f} ({pm:.0f} ms vs {bm:.0f} ms{left_out(p, b)})\t-")
else:
    print(f"{name}\tnot measured: every start failed (see standard error)\t-")
def ir(name):
    try:
        return int(open(os.path.join(tmp, name + ".ir")).read().split()[0])
    except (OSError, ValueError, IndexError):
        return 0
if os.environ.get("CALLGRIND") == "1":
    name = "  the same, main-thread instructions to the window painted (callgrind)"
    pi, ti = ir("program"), ir("trivial")
    if pi and ti:
        print(f"{name}\t× {pi / ti:.2f} ({pi / 1e6:.1f} M vs {ti / 1e6:.1f} M)\t≤ × 1.15")
    else:
        print(f"{name}\tnot measured: a start under valgrind failed\t≤ × 1.15")
PY
