#!/usr/bin/env bash
# Installs the Debian packages that are missing, through apt-get (as root or through sudo).
#   install-deps.sh --run   what building and running the program needs (scripts/run.sh)
#   install-deps.sh         that and what the tests, the benchmarks, the fuzz targets and the
#                           packages need (scripts/test.sh, scripts/package.sh)
set -euo pipefail
# Building and running: compiler and build tools, Qt 6 with its Slovak texts, the libraries of
# the core and the command-line tool, the fonts the printout uses, the icon renderer and the
# manual's PDF tool; SQLite and libpq for the register of quotations.
run_packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libicu-dev libsodium-dev nlohmann-json3-dev libxlsxwriter-dev libsqlite3-dev libpq-dev
  qt6-translations-l10n fonts-liberation librsvg2-bin python3-markdown weasyprint)
# Tests, benchmarks and checks: GoogleTest, Google Benchmark, the workbook and PDF readers of
# the tests, a display server, the source checks, minisign as the reference signer, clang and
# libFuzzer for the fuzz targets, the package and metadata checkers, and a PostgreSQL server
# for the register's tests (they start their own; the system's service is not used).
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev python3-openpyxl
  xvfb xauth poppler-utils clang-format git minisign
  clang libclang-rt-14-dev
  lintian appstream desktop-file-utils
  postgresql
  # The Windows build (scripts/windows/): the cross compiler, Wine to run it, the installer
  # builder, and what scripts/windows/deps.sh needs to build libsodium from its source package.
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 nsis
  autoconf automake libtool dpkg-dev python3 ccache)
packages=("${run_packages[@]}")
[ "${1:-}" = "--run" ] || packages+=("${test_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
