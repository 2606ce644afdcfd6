#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libicu-dev libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libxlsxwriter-dev python3-openpyxl
  qt6-translations-l10n
  xvfb xauth fonts-liberation poppler-utils clang-format git minisign
  clang libclang-rt-14-dev  # clang and libFuzzer: the fuzz targets (DUNO_FUZZ)
  # The Windows build (scripts/windows/): the cross compiler, Wine to run it, the installer
  # builder, and what scripts/windows/deps.sh needs to build libsodium from its source package.
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 nsis
  autoconf automake libtool dpkg-dev python3 ccache)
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
