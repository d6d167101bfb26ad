# shellcheck shell=bash
# Sourced: a private, sealed Wine prefix under the build folder, and how
# 32-bit Windows programs run on this machine. Needs BUILD_DIR.
export WINEPREFIX="$BUILD_DIR/wineprefix"
# Written once the prefix is made and holds this project's settings.
VX_PREFIX_MADE="$WINEPREFIX/.vantorix-ready-2"
export WINEDEBUG=-all
# No menu entries or .desktop files in the home folder.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

VX_WINE32=/usr/lib/wine/wine
VX_WINE64=/usr/lib/wine/wine64
VX_BINFMT=/proc/sys/fs/binfmt_misc
VX_QEMU_ENTRY="$VX_BINFMT/qemu-i386"
# An i386 ELF program: its header, and which bits of it to compare.
VX_I386_MAGIC='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
VX_I386_MASK='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'

# An enabled binfmt_misc entry, anyone's, that hands i386 programs to an
# interpreter: then every 32-bit program on the machine runs through it.
vx_i386_entry() {
  local entry
  for entry in "$VX_BINFMT"/*; do
    case "${entry##*/}" in register | status) continue ;; esac
    [ -f "$entry" ] || continue
    if grep -qx enabled "$entry" && grep -q '^magic 7f454c4601010100000000000000000002000300' "$entry"; then
      return 0
    fi
  done
  return 1
}

# How 32-bit Windows programs run here (VX_32BIT):
#   native    the kernel executes Wine's 32-bit side itself;
#   emulated  only through an interpreter registered with binfmt_misc;
#   none      not at all (no IA32 emulation in the kernel, nothing registered).
if vx_i386_entry; then
  VX_32BIT=emulated
elif [ -x "$VX_WINE32" ] && "$VX_WINE32" --version >/dev/null 2>&1; then
  VX_32BIT=native
else
  VX_32BIT=none
fi
export VX_32BIT
# The build that Wine runs at full speed here, and its loader.
if [ "$VX_32BIT" = native ]; then
  export VX_TEST_ARCH=i686 WINELOADER="$VX_WINE32"
else
  export VX_TEST_ARCH=x86_64 WINELOADER="$VX_WINE64"
fi

# Makes 32-bit programs run through qemu-user when the kernel cannot run them:
# registers a kernel-wide binfmt_misc entry (as root) and records that this
# run made it, so that vx_disable_emulation removes it again.
vx_enable_emulation() {
  [ "$VX_32BIT" = none ] || return 0
  "$ROOT/scripts/deps.sh" qemu-user-static
  if [ ! -e "$VX_BINFMT/register" ]; then
    vx_as_root mount -t binfmt_misc binfmt_misc "$VX_BINFMT"
  fi
  if [ -e "$VX_QEMU_ENTRY" ]; then
    echo "A disabled binfmt_misc entry $VX_QEMU_ENTRY is in the way; enable or remove it." >&2
    return 1
  fi
  printf ':qemu-i386:M::%s:%s:/usr/bin/qemu-i386-static:F\n' "$VX_I386_MAGIC" "$VX_I386_MASK" |
    vx_as_root tee "$VX_BINFMT/register" >/dev/null
  VX_QEMU_REGISTERED=1
  VX_32BIT=emulated
  echo "Registered $VX_QEMU_ENTRY: 32-bit programs run through qemu-user until this run ends."
  "$VX_WINE32" --version >/dev/null 2>&1 || {
    echo "Wine's 32-bit side does not start through qemu-user either." >&2
    return 1
  }
}

vx_disable_emulation() {
  if [ "${VX_QEMU_REGISTERED:-}" = 1 ] && [ -e "$VX_QEMU_ENTRY" ]; then
    echo -1 | vx_as_root tee "$VX_QEMU_ENTRY" >/dev/null
    VX_QEMU_REGISTERED=""
  fi
}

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
  [ -f "$VX_PREFIX_MADE" ] && vx_prefix_has_sides && return 0
  if [ -f "$VX_PREFIX_MADE" ]; then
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
  touch "$VX_PREFIX_MADE"
}
