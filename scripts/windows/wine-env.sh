# Sourced by test.sh and installer.sh: the headless Wine both run in. Needs $cache; sets $wine
# and the Wine prefix, made on first use and kept in the cache folder between runs.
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
