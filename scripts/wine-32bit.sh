# shellcheck shell=bash
# Sourced: how 32-bit Windows programs run on this machine (VX_32BIT), and
# from that the build Wine runs at full speed here (VX_TEST_ARCH) and its
# loader (WINELOADER).
#   native    the kernel executes Wine's 32-bit side itself;
#   emulated  only through an interpreter registered with binfmt_misc;
#   none      not at all (no IA32 emulation in the kernel, nothing registered).
# Finding out starts Wine's 32-bit loader, so it is done once a run: the
# answer is exported, and a script that the run starts and that sources this
# file again keeps it (emulation that the run registered included).

VX_WINE32=/usr/lib/wine/wine
VX_WINE64=/usr/lib/wine/wine64
VX_BINFMT=/proc/sys/fs/binfmt_misc
# The first 20 bytes of an i386 ELF program's header, in hex.
VX_I386_MAGIC=7f454c4601010100000000000000000002000300

# An enabled binfmt_misc entry, anyone's, that hands i386 programs to an
# interpreter: then every 32-bit program on the machine runs through it.
vx_i386_entry() {
  local entry
  for entry in "$VX_BINFMT"/*; do
    case "${entry##*/}" in register | status) continue ;; esac
    [ -f "$entry" ] || continue
    if grep -qx enabled "$entry" && grep -q "^magic $VX_I386_MAGIC" "$entry"; then
      return 0
    fi
  done
  return 1
}

case "${VX_32BIT:-}" in
  native | emulated | none) ;;
  *)
    if vx_i386_entry; then
      VX_32BIT=emulated
    elif [ -x "$VX_WINE32" ] && "$VX_WINE32" --version >/dev/null 2>&1; then
      VX_32BIT=native
    else
      VX_32BIT=none
    fi
    ;;
esac
export VX_32BIT

if [ "$VX_32BIT" = native ]; then
  export VX_TEST_ARCH=i686 WINELOADER="$VX_WINE32"
else
  export VX_TEST_ARCH=x86_64 WINELOADER="$VX_WINE64"
fi
