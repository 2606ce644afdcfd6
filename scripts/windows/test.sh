#!/usr/bin/env bash
# Runs the Windows build in OUT (scripts/windows/build.sh OUT) under Wine: the core tests, the
# command-line library's tests, the fuzz corpus replays, and duno-cli.exe end to end against
# the Linux duno-cli (LINUX_CLI, default build/bin/duno-cli). The Wine prefix is made by this
# script, headless (no display), and kept in the cache folder between runs.
#
# The end-to-end tests of tests/cli drive duno-cli through a POSIX shell, so they run as the
# Linux program they are (LINUX_CLI's duno_cli_tests beside it), with DUNO_CLI_UNDER_TEST
# pointing at duno-cli.exe under Wine, its line ends made Linux ones. cli_test.py then checks
# what only Windows has (the program folder C:\Program Files\DUNO komíny, Slovak file names
# saved and opened, native paths) and compares the assemblies with the Linux duno-cli.
#
# Not run under Wine, and why:
# - in tests/cli: TlacTest.* (the Windows build has no Qt, so no "tlac");
#   PonukaTest.EveryVisibleLinesAssemblyComesBackFromItsFile (it expects the Linux form of the
#   file's path in the status bar; under Wine it is Z:\tmp\…, which cli_test.py checks in
#   its Windows form); PodpisTest.KeySigningAndCheckingGoTogether (it checks the key file's
#   POSIX mode 0600; Windows gives it an access list for its owner, which Wine maps to other
#   modes); PonukyTest.* (the Windows build keeps no register of quotations, so it has no
#   "ponuky"); the tests of tests/cli need a POSIX shell, so they are not built into the
#   Windows duno_cli_tests.exe (only test_json_text is).
# - in the core tests: StartupTest.AcceptedLoginIsRememberedAsTheRolesKeyWithoutThePassword
#   (it checks the remembered login's POSIX mode 0600, as PodpisTest above) and
#   UpdateTest.MinisignMadeSignaturesOfTheVersionFileAndTheInstallerAreAccepted (it runs the
#   Linux minisign program to sign its fixtures).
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
source "$root/scripts/windows/wine-env.sh"
winpath() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# The groups run side by side (a Wine process mostly waits for wineserver), each into its own
# log; the logs are shown in order once all are done.
logs="$out/wine-logs"
rm -rf "$logs"
mkdir -p "$logs"
names=()
start() {
  local name=$1
  shift
  names+=("$name")
  # set +e: a failing group still writes its status.
  (set +e; "$@" >"$logs/${#names[@]}.log" 2>&1; echo $? >"$logs/${#names[@]}.rc") &
}
cd "$out"
core_not_here="StartupTest.AcceptedLoginIsRememberedAsTheRolesKeyWithoutThePassword"
core_not_here+=":UpdateTest.MinisignMadeSignaturesOfTheVersionFileAndTheInstallerAreAccepted"
start "core tests" "$wine" bin/duno_core_tests.exe --gtest_brief=1 --gtest_filter="-$core_not_here"
start "command-line library tests" "$wine" bin/duno_cli_tests.exe --gtest_brief=1
replays() {
  local exe name status=0
  for exe in bin/replay_*.exe; do
    name=$(basename "$exe" .exe)
    name=${name#replay_}
    echo "-- $name"
    "$wine" "$exe" "$(winpath "$root/tests/fuzz/corpus/$name")" \
      "$(winpath "$root/tests/fuzz/regressions/$name")" || { echo "FAILED: $name"; status=1; }
  done
  return $status
}
start "fuzz corpus replays" replays
# duno-cli.exe under Wine with Linux line ends, for the Linux end-to-end tests.
wrapper="$out/duno-cli-under-wine"
cat >"$wrapper" <<WRAPPER
#!/usr/bin/env bash
err=\$(mktemp)
"$wine" "$out/bin/duno-cli.exe" "\$@" 2>"\$err" | tr -d '\r'
status=\${PIPESTATUS[0]}
tr -d '\r' <"\$err" >&2
rm -f "\$err"
exit \$status
WRAPPER
chmod +x "$wrapper"
not_here="TlacTest.*:PonukaTest.EveryVisibleLinesAssemblyComesBackFromItsFile"
not_here+=":PodpisTest.KeySigningAndCheckingGoTogether"
# The Windows build keeps no register of quotations (docs/windows.md).
not_here+=":PonukyTest.*"
start "command-line tests against duno-cli.exe" env DUNO_CLI_UNDER_TEST="$wrapper" \
  "$(dirname "$linux_cli")/duno_cli_tests" --gtest_brief=1 --gtest_filter="-$not_here"
start "duno-cli.exe end to end" python3 "$root/scripts/windows/cli_test.py" "$wine" \
  "$out/bin/duno-cli.exe" "$linux_cli" "$root/sample-installation"
wait

failed=0
for i in "${!names[@]}"; do
  n=$((i + 1))
  echo "== ${names[$i]}"
  cat "$logs/$n.log"
  if [ "$(cat "$logs/$n.rc")" != 0 ]; then
    echo "FAILED: ${names[$i]}"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "Windows tests under Wine: all passed"
exit "$failed"
