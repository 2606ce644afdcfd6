#!/usr/bin/env bash
# Checks the layering of the core: src/core includes no Qt, and a core folder includes only
# its own folder and the folders below it. The one way up: handler sources of the window
# models include the composition in app/.
set -euo pipefail
cd "$(dirname "$0")/../src/core"

# Bottom to top.
layers=(base catalogue settings bom config document print drawing update generator register app)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
composition='^app/(main_window|program|assembly_capture)\.h$'

fail=0
while IFS= read -r file; do
  folder=${file%%/*}
  own=$(rank "$folder")
  if [ "$own" -lt 0 ]; then
    echo "$file: folder '$folder' has no place in the layer list of scripts/check-layers.sh"
    fail=1
    continue
  fi
  while IFS= read -r line; do
    inc=$(sed -E 's/^#include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$line")
    case "$inc" in
      Q* | Qt*/*) echo "$file: includes Qt ($inc)"; fail=1; continue ;;
    esac
    [[ "$inc" == */* ]] || continue
    target=${inc%%/*}
    r=$(rank "$target")
    [ "$r" -lt 0 ] && continue # a library header such as unicode/ucnv.h
    [ "$r" -le "$own" ] && continue
    if [[ "$inc" =~ $composition ]] && [[ "$file" == *.cpp ]]; then
      continue
    fi
    echo "$file: ${folder}/ includes ${inc}, which is above it"
    fail=1
  done < <(grep -E '^#include' "$file" || true)
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

if [ "$fail" -ne 0 ]; then
  echo "Layering check failed (rule: docs/architecture.md, 'Layers')." >&2
  exit 1
fi
echo "Layering check passed."
