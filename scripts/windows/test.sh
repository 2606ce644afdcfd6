#!/usr/bin/env bash
# Runs the Windows build in OUT (scripts/windows/build.sh OUT) under Wine: the core tests, the
# command-line library's tests, the fuzz corpus replays, and duno-cli.exe end to end against
# the Linux duno-cli (LINUX_CLI, default build/bin/duno-cli). The Wine prefix is made by this
# script, headless (no display), and kept in the cache folder between runs.
#
# Not run under Wine, and why:
# - tests/cli except test_json_text: they drive duno-cli through a POSIX shell (popen, quoting,
#   redirections, exit status via sys/wait); cli_test.py below runs duno-cli.exe itself for
#   the same product behaviour (assemblies, saving, opening, paths, --version).
# - LifecycleTest.AnInterruptedSaveLeavesThePreviousQuotationAndItsBackup is skipped: it
#   simulates a full disk with RLIMIT_FSIZE, which Windows does not have.
# - tests/core/base/posix/test_codepage_icu.cpp: it compares with ICU, which the Windows build
#   does not use; test_text_os.cpp checks both systems against the same recorded answers.
# - the window's tests (tests/gui): the Windows build here has no Qt.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath "${1:-$root/build-windows}")"
linux_cli="$(realpath "${LINUX_CLI:-$root/build/bin/duno-cli}")"
cache="${DUNO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/duno-windows}"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
export WINEPREFIX="${DUNO_WINEPREFIX:-$cache/wineprefix}"
export WINEDEBUG=-all
# No Mono or Gecko installers, no windows: console programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot -i >"$cache/wineboot.log" 2>&1
fi
winpath() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

failed=0
run() {
  local name=$1
  shift
  echo "== $name"
  if ! "$@"; then
    echo "FAILED: $name"
    failed=1
  fi
}
cd "$out"
run "core tests" "$wine" bin/duno_core_tests.exe --gtest_brief=1
run "command-line library tests" "$wine" bin/duno_cli_tests.exe --gtest_brief=1
for exe in bin/replay_*.exe; do
  name=$(basename "$exe" .exe)
  name=${name#replay_}
  run "fuzz replay $name" "$wine" "$exe" "$(winpath "$root/tests/fuzz/corpus/$name")" \
    "$(winpath "$root/tests/fuzz/regressions/$name")"
done
run "duno-cli.exe end to end" python3 "$root/scripts/windows/cli_test.py" "$wine" \
  "$out/bin/duno-cli.exe" "$linux_cli" "$root/sample-installation"
[ "$failed" = 0 ] && echo "Windows tests under Wine: all passed"
exit "$failed"
