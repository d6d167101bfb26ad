# Sourced: a private, sealed Wine prefix under the build folder.
# Needs BUILD_DIR. Makes the prefix once and reuses it.
export WINEPREFIX="$BUILD_DIR/wineprefix"
export WINEDEBUG=-all
# No menu entries or .desktop files in the home folder.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

# Some kernels cannot execute 32-bit programs at all (no IA32 emulation), and
# then Wine's 32-bit side cannot start. The tests then run the 64-bit build.
vx_kernel_runs_32bit() {
  [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1
}
if vx_kernel_runs_32bit; then
  export WINELOADER=/usr/lib/wine/wine
  VX_TEST_ARCH=i686
else
  export WINELOADER=/usr/lib/wine/wine64
  VX_TEST_ARCH=x86_64
fi
export VX_TEST_ARCH

vx_wine_prefix() {
  if [ ! -f "$WINEPREFIX/.vantorix-ready-2" ]; then
    rm -rf "$WINEPREFIX"
    "$WINELOADER" wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    # Desktop and Documents link into the home folder by default: make them
    # real folders inside the prefix so that nothing lands outside the build.
    local user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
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
    touch "$WINEPREFIX/.vantorix-ready-2"
  fi
}
