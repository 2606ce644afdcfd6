#!/usr/bin/env bash
# Killed saves: runs duno-cli saves of a quotation (.dcx with its .bak), a PDF, a CSV and an
# XLSX price list on a temporary copy of the sample installation and kills each with SIGKILL
# at a random moment within the length of its run, ROUNDS times per kind (default 180, so 720
# runs; a run that ends before its kill is no killed save, and at least half must be killed). After
# every kill the file must be whole: the old one or the new one, never a mix (the quotation
# and its backup open with "ponuka", the PDF passes pdfinfo, the CSV is byte for byte the
# reference, the XLSX opens as a workbook with the reference's rows). At the end the temporary
# files killed saves left must all be gone once a later save in their folder runs after the
# minute the program waits before it takes one for stale.
#   scripts/kill-saves.sh [ROUNDS]
# Environment: BUILD (build folder, default build). Prints the figures; exit 1 on any broken
# file or stray temporary.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-180}
build=${BUILD:-build}
cli="$(pwd)/$build/bin/duno-cli"
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }
command -v pdfinfo >/dev/null || { echo "pdfinfo missing: bash scripts/install-deps.sh" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/duno-kill.XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/inst"
cp -r sample-installation "$inst"
out="$work/out"
mkdir -p "$out"
run() { "$cli" --cesta "$inst" "$@" </dev/null >/dev/null 2>&1; }

# References: one whole save of each kind, timed: the kills fall within a run's own length,
# so they keep landing while the tool gets faster.
declare -A span
timed() {  # kind, then the command's arguments
  local kind=$1 t0
  shift
  t0=$(date +%s%N)
  run "$@"
  span[$kind]=$((($(date +%s%N) - t0) / 1000000))
  [ "${span[$kind]}" -ge 5 ] || span[$kind]=5
}
run zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit "$out/p.dcx"
timed dcx zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit "$out/p.dcx"  # and its .bak
timed pdf tlac "$out/p.dcx" --pdf "$out/p.pdf"
timed csv cennik --vysky 8 --vlakna 2 --csv "$out/c.csv"
timed xlsx cennik --vysky 8 --vlakna 2 --xlsx "$out/c.xlsx"
echo "run lengths (ms): dcx ${span[dcx]}, pdf ${span[pdf]}, csv ${span[csv]}, xlsx ${span[xlsx]}"
cp "$out/c.csv" "$work/ref.csv"
xlsx_rows() {
  /usr/bin/python3 - "$1" <<'PY'
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print(sum(ws.max_row for ws in wb))
PY
}
ref_rows=$(xlsx_rows "$out/c.xlsx")

broken=0
killed=0
declare -A kinds
check() {  # kind
  case "$1" in
    dcx)
      run ponuka "$out/p.dcx" || { echo "broken quotation after a kill"; broken=$((broken + 1)); }
      if [ -f "$out/p.bak" ]; then
        cp "$out/p.bak" "$work/bak.dcx"
        run ponuka "$work/bak.dcx" || { echo "broken backup after a kill"; broken=$((broken + 1)); }
      fi ;;
    pdf)
      pdfinfo "$out/p.pdf" >/dev/null 2>&1 || { echo "broken PDF after a kill"; broken=$((broken + 1)); } ;;
    csv)
      cmp -s "$out/c.csv" "$work/ref.csv" || { echo "broken CSV after a kill"; broken=$((broken + 1)); } ;;
    xlsx)
      [ "$(xlsx_rows "$out/c.xlsx" 2>/dev/null)" = "$ref_rows" ] ||
        { echo "broken XLSX after a kill"; broken=$((broken + 1)); } ;;
  esac
}

for ((i = 0; i < rounds; i++)); do
  for kind in dcx pdf csv xlsx; do
    case "$kind" in
      dcx) args=(zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit "$out/p.dcx") ;;
      pdf) args=(tlac "$out/p.dcx" --pdf "$out/p.pdf") ;;
      csv) args=(cennik --vysky 8 --vlakna 2 --csv "$out/c.csv") ;;
      xlsx) args=(cennik --vysky 8 --vlakna 2 --xlsx "$out/c.xlsx") ;;
    esac
    "$cli" --cesta "$inst" "${args[@]}" </dev/null >/dev/null 2>&1 &
    pid=$!
    sleep "$(awk -v r="$RANDOM" -v s="${span[$kind]}" 'BEGIN { printf "%.3f", (r % s) / 1000 }')"
    kill -9 "$pid" 2>/dev/null || true
    status=0
    wait "$pid" 2>/dev/null || status=$?
    # 137: the kill ended the run (a run that ended first is no killed save).
    if [ "$status" -eq 137 ]; then
      killed=$((killed + 1))
      kinds[$kind]=$((${kinds[$kind]:-0} + 1))
    fi
    check "$kind"
  done
done

own_temporaries() { find "$out" -maxdepth 1 -name '.*.duno-??????' | wc -l; }
left=$(own_temporaries)
echo "killed saves: $killed (dcx ${kinds[dcx]:-0}, pdf ${kinds[pdf]:-0}, csv ${kinds[csv]:-0}, xlsx ${kinds[xlsx]:-0}) of $((rounds * 4)) runs"
echo "broken files: $broken"
echo "temporaries left by killed saves: $left; waiting for them to be a minute old"
sleep 62
run zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit "$out/p.dcx"
stray=$(own_temporaries)
others=$(find "$out" -mindepth 1 -maxdepth 1 ! -name p.dcx ! -name p.bak ! -name p.pdf \
  ! -name c.csv ! -name c.xlsx | wc -l)
echo "stray temporaries after the next save: $stray; other stray files: $others"
check dcx
# At least half of the runs must really have been killed, or the check proved little.
[ "$broken" -eq 0 ] && [ "$stray" -eq 0 ] && [ "$others" -eq 0 ] && [ $((killed * 2)) -ge $((rounds * 4)) ] ||
  { echo "kill-saves: FAILED"; exit 1; }
echo "kill-saves: passed"
