#!/usr/bin/env bash
# Packs the Windows build in OUT (scripts/windows/build.sh OUT) into OUT/DUNO_install.exe with
# CPack and NSIS, then tries it under Wine as a user's silent install would run: /S into
# C:\Program Files\DUNO komíny, the installed duno-cli.exe --version, and the silent uninstall.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath "${1:-$root/build-windows}")"
cache="${DUNO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/duno-windows}"
source "$root/scripts/windows/wine-env.sh"

(cd "$out" && cpack -G NSIS >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
installer="$out/DUNO_install.exe"
echo "installer: $installer ($(stat -c %s "$installer") bytes)"

folder="$WINEPREFIX/drive_c/Program Files/DUNO komíny"
rm -rf "$folder"
# NSIS reads /D= unquoted to the end of the command line; cmd hands it over as written.
(cd "$out" && "$wine" cmd /c 'DUNO_install.exe /S /D=C:\Program Files\DUNO komíny')
fail=0
for f in duno-cli.exe Uninstall.exe settings/databaza.csv settings/ver_duno.dpx obr ponuky; do
  [ -e "$folder/$f" ] || { echo "FAIL: not installed: $f"; fail=1; }
done
version="$("$wine" "$folder/duno-cli.exe" --version | tr -d '\r')"
echo "$version"
grep -q '^duno-cli ' <<<"$version" && grep -q '^verzia dát: ' <<<"$version" ||
  { echo "FAIL: the installed duno-cli.exe --version"; fail=1; }
"$wine" "$folder/Uninstall.exe" /S
# The uninstaller copies itself away and finishes in the background.
for _ in $(seq 1 30); do
  [ -e "$folder/duno-cli.exe" ] || break
  sleep 1
done
[ ! -e "$folder/duno-cli.exe" ] || { echo "FAIL: the uninstaller left duno-cli.exe"; fail=1; }
rm -rf "$folder"
[ "$fail" = 0 ] && echo "installer under Wine: 1 passed, 0 failed"
exit "$fail"
