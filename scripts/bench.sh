#!/usr/bin/env bash
# Runs the benchmarks of a RelWithDebInfo build and prints the speed table with its ratios:
#   scripts/bench.sh [BUILD_DIR]            (default: build)
# CALLGRIND=1 adds the instruction counts of the command-line runs (valgrind), which stay
# steady on a busy machine where times do not. The GUI steps come from bench_gui when the
# build has it (offscreen; also xcb when DISPLAY is set), the cold start from
# scripts/bench-cold-start.sh (xcb; its own Xvfb when DISPLAY is not set).
# Everything runs on temporary copies; nothing is written into the repository.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$here/build}")"
bin="$build/bin"
reps="${REPS:-21}"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/duno-bench.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

cp -r "$here/sample-installation" "$tmp/inst"

json_of() {  # benchmark binary, filter -> JSON file with the median of 5 repetitions
    local out="$tmp/$(basename "$1").json"
    "$1" --benchmark_filter="$2" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=json >"$out" 2>/dev/null
    echo "$out"
}

db="$(json_of "$bin/bench_databaza" 'BM_Load/|BM_LinePressReload')"
asm="$(json_of "$bin/bench_assembly" 'BM_FullAssembly')"
lg="$(json_of "$bin/bench_login" 'BM_Login')"
drw="$(json_of "$bin/bench_drawing" 'BM_DrawChimney')"
gui=""
if [ -x "$bin/bench_gui" ]; then
    gui="$tmp/gui.txt"
    # Each line names its platform: "GUI (offscreen): step<TAB>median<TAB>target".
    QT_QPA_PLATFORM=offscreen "$bin/bench_gui" >"$gui" 2>/dev/null || true
    if [ -n "${DISPLAY:-}" ]; then
        QT_QPA_PLATFORM=xcb "$bin/bench_gui" >>"$gui" 2>/dev/null || true
    fi
fi
if [ -x "$bin/cold_start_watch" ] && [ -x "$bin/duno" ]; then
    gui="${gui:-$tmp/gui.txt}"
    bash "$here/scripts/bench-cold-start.sh" "$build" >>"$gui" 2>/dev/null || true
fi

python3 - "$bin" "$tmp/inst" "$reps" "$db" "$asm" "$lg" "${CALLGRIND:-0}" "$gui" "$drw" <<'EOF'
import json, os, re, resource, statistics, subprocess, sys

bin, inst, reps, db, asm, lg, callgrind, gui, drw = sys.argv[1:]
reps = int(reps)
cli = os.path.join(bin, "duno-cli")
zostava = [cli, "--cesta", inst, "zostava", "--tlacidlo", "TL_bqx", "--dn", "160", "--vyska", "8"]
version = [cli, "--cesta", inst, "--version"]

def cpu_ms(cmd):
    """Median CPU time (user + system) of the whole process, in ms."""
    times = []
    for _ in range(reps):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        times.append((after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1e3)
    return statistics.median(times)

def instructions(cmd):
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + cmd,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True).stderr
    m = re.search(r"refs:\s+([\d,]+)", out)
    return int(m.group(1).replace(",", "")) if m else 0

def medians(path):
    res = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median":
            res[b["run_name"]] = (b["real_time"], b["time_unit"])
    return res

def ms(v):
    t, unit = v
    return t * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit]

rows = []
# Interleaved so that a change of the machine's load hits both alike.
z = cpu_ms(zostava); v = cpu_ms(version)
rows.append(("duno-cli zostava (BQX 160, 8 m) vs --version, process CPU",
             f"× {z / v:.1f} ({z:.1f} ms vs {v:.1f} ms)", "≤ × 2.5"))
if callgrind == "1":
    zi, vi = instructions(zostava), instructions(version)
    rows.append(("the same, instructions (callgrind)",
                 f"× {zi / vi:.1f} ({zi / 1e6:.1f} M vs {vi / 1e6:.1f} M)", "≤ × 2.5"))
d = medians(db)
rows.append(("Catalogue load, 3,250 / 32,500 elements",
             f"{ms(d['BM_Load/3250']):.2f} ms / {ms(d['BM_Load/32500']):.1f} ms",
             "≤ 4 ms / ≤ 45 ms"))
rows.append(("Line press reload of an unchanged catalogue, 3,250 / 32,500",
             f"{ms(d['BM_LinePressReload/3250']) * 1e3:.1f} µs / "
             f"{ms(d['BM_LinePressReload/32500']) * 1e3:.1f} µs", "-"))
a = medians(asm)
w, wo = ms(a["BM_FullAssembly/press_each:1"]), ms(a["BM_FullAssembly/press_each:0"])
rows.append(("bench_assembly with line presses vs without",
             f"× {w / wo:.2f} ({w * 1e3:.0f} µs vs {wo * 1e3:.0f} µs)", "≤ × 1.2"))
l = medians(lg)
dl, st = ms(l["BM_Login/role:0/iterations:5"]), ms(l["BM_Login/role:1/iterations:5"])
rows.append(("Dealer login vs maker-staff login (password check)",
             f"× {dl / st:.2f} ({dl:.0f} ms vs {st:.0f} ms)", "≤ × 1.1"))
dr = medians(drw)
rows.append(("Chimney drawing composed: BQX / ZENTA / ZENTA II / KAMIR, 8 m",
             " / ".join(f"{ms(dr[f'BM_DrawChimney/{i}']) * 1e3:.0f} µs" for i in range(4)),
             "≤ 2 ms"))
if gui and os.path.exists(gui):
    for line in open(gui):
        line = line.rstrip("\n")
        if "\t" in line:
            step, value, target = (line.split("\t") + ["-"])[:3]
            rows.append((step, value, target))
else:
    rows.append(("GUI steps", "not measured (no bench_gui in this build)", "-"))

w0 = max(len(r[0]) for r in rows); w1 = max(len(r[1]) for r in rows)
print(f"| {'Step'.ljust(w0)} | {'Now'.ljust(w1)} | Target |")
print(f"|{'-' * (w0 + 2)}|{'-' * (w1 + 2)}|--------|")
for r in rows:
    print(f"| {r[0].ljust(w0)} | {r[1].ljust(w1)} | {r[2]} |")
EOF
