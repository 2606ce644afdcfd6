#!/usr/bin/env bash
# Checks the packages scripts/package.sh made in BUILD/packages: lintian and the desktop
# metadata validators accept them, and the programs run from the unpacked .deb and from the
# unpacked portable archive, each on a user folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
deb=$(ls "$build"/packages/duno_*.deb)
tgz=$(ls "$build"/packages/duno-*.tar.gz)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# lintian fails on errors only; the warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"

dpkg -x "$deb" "$scratch/root"
root="$scratch/root"
appstreamcli validate --no-net "$root/usr/share/metainfo/sk.dunoplus.duno.metainfo.xml"
desktop-file-validate "$root/usr/share/applications/sk.dunoplus.duno.desktop"
grep -q 'Cenová ponuka DUNO' "$root/usr/share/mime/packages/sk.dunoplus.duno.xml"
for size in 16x16 48x48 256x256; do
  test -s "$root/usr/share/icons/hicolor/$size/apps/sk.dunoplus.duno.png"
done

run_from() {  # the unpacked bin folder
  local bin=$1
  mkdir -p "$scratch/home"
  local out
  out=$(HOME="$scratch/home" "$bin/duno-cli" --version)
  grep -q '^duno-cli ' <<<"$out"
  out=$(HOME="$scratch/home" "$bin/duno-cli" zostava --tlacidlo TL_rvq --dn 150 --vyska 8)
  grep -q '"RVQ-R1000-150"' <<<"$out"
  # tlac runs the print helper installed beside duno-cli.
  mkdir "$scratch/tlac"
  HOME="$scratch/home" "$bin/duno-cli" zostava --tlacidlo TL_rvq --dn 150 --vyska 8 \
    --ulozit "$scratch/tlac/p.dcx" >/dev/null
  out=$(HOME="$scratch/home" "$bin/duno-cli" tlac "$scratch/tlac/p.dcx" --pdf "$scratch/tlac/p.pdf")
  grep -q '^Strán: ' <<<"$out"
  pdfinfo "$scratch/tlac/p.pdf" >/dev/null
  rm -rf "$scratch/tlac"
  out=$(HOME="$scratch/home" "$bin/duno" --version)
  grep -q '^DUNO komíny ' <<<"$out"
}
run_from "$root/usr/bin"
# "Manuál v PDF" of every user's folder comes from here.
test -s "$root/usr/share/duno/instalacia/settings/manual.pdf"

mkdir "$scratch/portable"
tar -xzf "$tgz" -C "$scratch/portable"
run_from "$(echo "$scratch"/portable/duno-*/bin)"
echo "Packages checked: $(basename "$deb"), $(basename "$tgz")"
