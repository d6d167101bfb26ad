# shellcheck shell=bash
# Sourced: vx_wine_prefix makes the private prefix, once, and again only when
# it lacks something this run needs. Needs scripts/wine-32bit.sh.
VX_PREFIX_MARK="$WINEPREFIX/.vantorix-settings-1"  # written last by vx_make_prefix

# Whether the prefix has every side that this run's programs use: the 64-bit
# side always, the 32-bit side wherever 32-bit programs can run. A prefix made
# while they could not has an empty syswow64, and a 32-bit program started in
# it later fails at once ("could not load kernel32.dll").
vx_prefix_has_sides() {
  [ -f "$WINEPREFIX/system.reg" ] && [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] || return 1
  [ "$VX_32BIT" = none ] || [ -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]
}

# Wine's update boot (wineboot -u) does not add a missing 32-bit side, so a
# prefix without it is made again.
vx_wine_prefix() {
  [ -f "$VX_PREFIX_MARK" ] && vx_prefix_has_sides && return 0
  if [ -f "$VX_PREFIX_MARK" ]; then
    echo "The Wine prefix has no 32-bit side: making it again (minutes where 32-bit programs run emulated)."
  fi
  vx_make_prefix
}

# A new prefix: a boot that writes the registry (a failed boot is redone next
# time), then this project's settings.
vx_make_prefix() {
  rm -rf "$WINEPREFIX"
  "$WINELOADER" wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  if ! vx_prefix_has_sides; then
    echo "wineboot did not make the prefix $WINEPREFIX with every side this run needs" >&2
    return 1
  fi
  # Desktop and Documents link into the home folder by default: make them
  # real folders inside the prefix so that nothing lands outside the build.
  local user_dir
  user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
  local d
  for d in Desktop Documents Downloads Music Pictures Videos Templates; do
    if [ -L "$user_dir/$d" ] || [ ! -e "$user_dir/$d" ]; then
      rm -f "$user_dir/$d"
      mkdir -p "$user_dir/$d"
    fi
  done
  # The system's dialogs (the folder browser, message boxes) draw with
  # fonts that have no Chinese glyphs here; a CJK font stands in for them,
  # as the fonts of a Chinese Windows would.
  local reg="$WINEPREFIX/vantorix-fonts.reg"
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n' >"$reg"
  for d in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"; do
    printf '"%s"="WenQuanYi Micro Hei"\r\n' "$d" >>"$reg"
  done
  "$WINELOADER" regedit /S "$reg" >/dev/null 2>&1 || true
  wineserver -w
  # The mark says the prefix is complete: booted, with the settings above.
  # Its number is the version of those settings: raise it whenever this
  # function changes what it writes, and every older prefix is made again.
  touch "$VX_PREFIX_MARK"
}
