#!/usr/bin/env bash
# Runs the benchmarks of a RelWithDebInfo build and prints the speed table with its ratios:
#   scripts/bench.sh [BUILD_DIR]            (default: build)
# CALLGRIND=1 adds instruction counts (valgrind), which stay steady on a busy machine where
# times do not: the command-line runs, one catalogue load (the sample's and one at the line
# cap) beside the tight loader of bench_databaza, one quotation save, and the GUI steps (each
# alone, bench_gui with DUNO_BENCH_PROFILE; minutes). The GUI steps come from bench_gui when the
# build has it (offscreen; also xcb when DISPLAY is set), the cold start from
# scripts/bench-cold-start.sh (xcb; its own Xvfb when DISPLAY is not set; with CALLGRIND=1 also
# the main threads' instructions). A measurement that fails prints a row saying so.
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

db="$(json_of "$bin/bench_databaza" 'BM_Load/|BM_LinePressReload|BM_LoadSample|BM_TightLoadSample')"
# What a load adds to the resident memory: each the first load of a process of its own.
mem="$tmp/memory.txt"
for n in 0 49999; do
    "$bin/bench_databaza" --benchmark_filter="BM_LoadMemory/$n/" --benchmark_format=json 2>/dev/null |
        python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["rss_added_MB"], b["file_MB"])' >>"$mem"
done
save="$(json_of "$bin/bench_quotation" 'BM_SaveQuotation')"
prn=""
if [ -x "$bin/bench_print" ]; then
    prn="$(json_of "$bin/bench_print" 'BM_PdfExport/(990|1895)$|BM_PlainPdf')"
fi
asm="$(json_of "$bin/bench_assembly" 'BM_FullAssembly')"
lg="$(json_of "$bin/bench_login" 'BM_Login')"
drw="$(json_of "$bin/bench_drawing" 'BM_DrawChimney')"
rgs=""
if [ -x "$bin/bench_register" ]; then
    rgs="$(json_of "$bin/bench_register" 'BM_Register')"
fi
gui=""
if [ -x "$bin/bench_gui" ]; then
    gui="$tmp/gui.txt"
    # Each line names its platform: "GUI (offscreen): step<TAB>median<TAB>target".
    # A run that fails says so in a row of its own, with the last thing it said.
    gui_steps() {  # platform
        if ! QT_QPA_PLATFORM="$1" "$bin/bench_gui" >>"$gui" 2>"$tmp/gui-$1.err"; then
            printf 'GUI (%s) steps\tnot measured: %s\t-\n' "$1" \
                "$(grep -v '^QStandardPaths\|^This plugin' "$tmp/gui-$1.err" | tail -n1)" >>"$gui"
        fi
    }
    : >"$gui"
    gui_steps offscreen
    if [ -n "${DISPLAY:-}" ]; then gui_steps xcb; fi
fi
# The cold start's rows, or one saying why there are none. Its standard error is kept: a
# start that fails is said there.
if [ -x "$bin/cold_start_watch" ] && [ -x "$bin/duno" ] && [ -x "$bin/bench_trivial_qt" ]; then
    gui="${gui:-$tmp/gui.txt}"
    cold="$tmp/cold.txt"
    bash "$here/scripts/bench-cold-start.sh" "$build" >"$cold" 2>"$tmp/cold.err" || true
    if grep -q $'\t' "$cold"; then
        cat "$cold" >>"$gui"
    else
        printf 'Cold start to the password window vs a trivial Qt program (xcb)\tnot measured: %s\t≤ × 1.15\n' \
            "$(tail -n1 "$tmp/cold.err")" >>"$gui"
    fi
    grep 'failed' "$tmp/cold.err" >&2 || true
else
    gui="${gui:-$tmp/gui.txt}"
    printf 'Cold start to the password window vs a trivial Qt program (xcb)\tnot measured: no duno, bench_trivial_qt or cold_start_watch in this build\t≤ × 1.15\n' >>"$gui"
fi

python3 - "$bin" "$tmp/inst" "$reps" "$db" "$asm" "$lg" "${CALLGRIND:-0}" "$gui" "$mem" "$save" "$prn" "$drw" "$rgs" <<'EOF'
import json, os, re, resource, statistics, subprocess, sys

bin, inst, reps, db, asm, lg, callgrind, gui, mem, save, prn, drw, rgs = sys.argv[1:]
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

def instructions(cmd, collect=None, env=None):
    """Instructions of the whole run, or of the calls of the function `collect` names."""
    opts = ["--tool=callgrind", "--callgrind-out-file=/dev/null"]
    if collect:
        opts.append(f"--toggle-collect=*{collect}*")
    out = subprocess.run(["valgrind"] + opts + cmd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True,
                         env=dict(os.environ, **(env or {}))).stderr
    m = re.search(r"Collected : (\d+)", out) or re.search(r"refs:\s+([\d,]+)", out)
    return int(m.group(1).replace(",", "")) if m else 0

def bench_instructions(binary, flt, collect):
    """One call (the run's second; the first sets up) of a profiled_* function of a benchmark."""
    return instructions([os.path.join(bin, binary), f"--benchmark_filter={flt}",
                         "--benchmark_min_time=0"], collect)

def mi(n):
    return f"{n / 1e6:.1f} M"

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
                 f"× {zi / vi:.2f} ({zi / 1e6:.1f} M vs {vi / 1e6:.1f} M)", "≤ × 2.0"))
d = medians(db)
rows.append(("Catalogue load, 3,250 / 32,500 elements",
             f"{ms(d['BM_Load/3250']):.2f} ms / {ms(d['BM_Load/32500']):.1f} ms",
             "≤ 4 ms / ≤ 45 ms"))
rows.append(("Line press reload of an unchanged catalogue, 3,250 / 32,500",
             f"{ms(d['BM_LinePressReload/3250']) * 1e3:.1f} µs / "
             f"{ms(d['BM_LinePressReload/32500']) * 1e3:.1f} µs", "-"))
rows.append(("Catalogue load, the sample's 4,146 lines / 49,999 (the line cap), vs tight loader",
             f"{ms(d['BM_LoadSample/0']):.2f} ms / {ms(d['BM_LoadSample/49999']):.1f} ms; tight "
             f"{ms(d['BM_TightLoadSample/0']):.2f} ms / {ms(d['BM_TightLoadSample/49999']):.1f} ms",
             "≤ × 1.25 of the tight loader; ≤ 55 ms at the cap"))
if callgrind == "1":
    cells = []
    for n in ("0", "49999"):
        load = bench_instructions("bench_databaza", f"BM_LoadSample/{n}$", "profiled_load")
        tight = bench_instructions("bench_databaza", f"BM_TightLoadSample/{n}$", "profiled_tight_load")
        cells.append(f"× {load / max(tight, 1):.2f} ({mi(load)} vs {mi(tight)})")
    rows.append(("the same, instructions vs the tight loader (callgrind)", " / ".join(cells),
                 "≤ × 1.25"))
m = [tuple(float(x) for x in line.split()) for line in open(mem) if line.strip()]
if len(m) == 2:
    rows.append(("Resident memory a load adds, sample / line cap (file size)",
                 f"{m[0][0]:.1f} MB ({m[0][1]:.2f} MB) / {m[1][0]:.1f} MB ({m[1][1]:.1f} MB)",
                 "≤ 3 × the file; ≤ 40 MB at the cap"))
sv = medians(save)
row = f"{ms(sv['BM_SaveQuotation/1888']):.1f} ms"
if callgrind == "1":
    row += f", {mi(bench_instructions('bench_quotation', 'BM_SaveQuotation', 'profiled_save'))}"
rows.append(("Save of a 1,888-row quotation", row, "≤ 20 M instructions"))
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
if rgs:
    rg = medians(rgs)
    names = ["Newest", "Text", "TextRare", "FiltersByPrice", "ExpiringByCustomer"]
    rows.append(("Register search over 100,000 entries (SQLite): newest / text / rare word / "
                 "filters by price / expiring by customer",
                 " / ".join(f"{ms(rg[f'BM_Register{n}']):.1f} ms" for n in names), "≤ 20 ms"))
gui_rows = []
if gui and os.path.exists(gui):
    for line in open(gui):
        line = line.rstrip("\n")
        if "\t" in line:
            step, value, target = (line.split("\t") + ["-"])[:3]
            gui_rows.append((step, value, target))
if not any(r[0].startswith("GUI (") for r in gui_rows):
    rows.append(("GUI steps", "not measured (no bench_gui in this build)", "-"))
rows += gui_rows
gui_bin = os.path.join(bin, "bench_gui")
if callgrind == "1" and os.path.exists(gui_bin):
    # Each step alone in a run of its own (the later mask click is taken twice).
    steps = [(1, "line button → base settings shown", 1, "≤ 20 M"),
             (4, "\"Vytvoriť komínovú zostavu\" → grid drawn", 1, "≤ 35 M"),
             (5, "first mask click → grid repainted", 1, "≤ 5 M"),
             (6, "a later mask click → grid repainted", 2, "≤ 5 M")]
    for sid, name, calls, target in steps:
        n = instructions([gui_bin, "--runs", "1"], "profiled_step",
                         {"DUNO_BENCH_PROFILE": str(sid), "QT_QPA_PLATFORM": "offscreen"})
        rows.append((f"GUI (offscreen, callgrind): {name}", mi(n / calls), target))
if prn:
    pr = medians(prn)
    cells = []
    for n in ("990", "1895"):
        e, y = ms(pr[f"BM_PdfExport/{n}"]), ms(pr[f"BM_PlainPdf/{n}"])
        cells.append(f"× {e / y:.2f} ({e:.0f} ms vs {y:.0f} ms)")
    rows.append(("PDF of a quotation, 22 / 41 pages, vs a plain QPdfWriter program",
                 " / ".join(cells), "≤ × 1.15"))
    if callgrind == "1":
        cells = []
        for n in ("990", "1895"):
            e = bench_instructions("bench_print", f"BM_PdfExport/{n}$", "profiled_export")
            y = bench_instructions("bench_print", f"BM_PlainPdf/{n}$", "profiled_plain_pdf")
            cells.append(f"× {e / max(y, 1):.2f} ({mi(e)} vs {mi(y)})")
        rows.append(("the same, instructions (callgrind)", " / ".join(cells), "≤ × 1.15"))

w0 = max(len(r[0]) for r in rows); w1 = max(len(r[1]) for r in rows)
print(f"| {'Step'.ljust(w0)} | {'Now'.ljust(w1)} | Target |")
print(f"|{'-' * (w0 + 2)}|{'-' * (w1 + 2)}|--------|")
for r in rows:
    print(f"| {r[0].ljust(w0)} | {r[1].ljust(w1)} | {r[2]} |")
EOF
