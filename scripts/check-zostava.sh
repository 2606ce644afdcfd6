#!/usr/bin/env bash
# Records what "duno-cli zostava" prints for every visible line button of the sample
# installation with every diameter it offers at three heights, or compares two recordings
# byte for byte. A change meant to keep behaviour records before and after and compares:
#   scripts/check-zostava.sh record build/bin/duno-cli /tmp/zostava-before
#   ... change, rebuild ...
#   scripts/check-zostava.sh record build/bin/duno-cli /tmp/zostava-after
#   scripts/check-zostava.sh compare /tmp/zostava-before /tmp/zostava-after
# Each run works on a fresh copy of the sample installation at one fixed temporary path, so
# logs written by earlier runs cannot change later output and paths in the output agree.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
sample="$here/sample-installation"
buttons=(TL_bqx TL_bqxRAL TL_rvq TL_ZENTA TL_ZENTALUXA TL_ZENTA_SACHAT TL_ZENTA_dvoj TL_BRIO
    TL_BRIOVELOR TL_KAMIR TL_KAMIR_SACHTA TL_KAMIR_DVOJ TL_FLAV TL_FLAV_SACHTA TL_KOMBI)
heights=(5 8 12,5)

usage() {
    echo "usage: $0 record DUNO_CLI OUT_DIR | compare DIR_A DIR_B" >&2
    exit 2
}

record() {
    local cli out work
    cli="$(realpath "$1")"
    out="$2"
    mkdir -p "$out"
    work="${TMPDIR:-/tmp}/duno-check-zostava"
    run() {  # name, arguments...
        local name="$1"
        shift
        rm -rf "$work"
        cp -r "$sample" "$work"
        local rc=0
        "$cli" --cesta "$work" zostava "$@" >"$out/$name.json" 2>"$out/$name.err" || rc=$?
        echo "$rc" >"$out/$name.rc"
    }
    for b in "${buttons[@]}"; do
        run "$b" --tlacidlo "$b"
        local extra=()
        [ "$b" = TL_KOMBI ] && extra=(--dn-zenta 160 --dn-flav 140)
        mapfile -t dns < <(python3 -c '
import json, sys
j = json.load(open(sys.argv[1]))
for d in j["ovladace"]["SPC_CB_din"]["Items"]: print(d)' "$out/$b.json")
        for dn in "${dns[@]}"; do
            for h in "${heights[@]}"; do
                local tag="${dn// /_}"
                run "${b}_${tag//\//-}_${h}" --tlacidlo "$b" --dn "$dn" --vyska "$h" "${extra[@]}"
            done
        done
    done
    rm -rf "$work"
    echo "$(find "$out" -name '*.json' | wc -l) runs recorded in $out"
}

compare() {
    if diff -r "$1" "$2" >/dev/null; then
        echo "identical: $(find "$1" -name '*.json' | wc -l) runs"
    else
        diff -rq "$1" "$2" | head -20
        echo "DIFFERENT" >&2
        exit 1
    fi
}

case "${1:-}" in
record) [ $# -eq 3 ] || usage; record "$2" "$3" ;;
compare) [ $# -eq 3 ] || usage; compare "$2" "$3" ;;
*) usage ;;
esac
