# shellcheck shell=bash
# Sourced: 32-bit programs through qemu-user where the kernel cannot run them.
# vx_enable_emulation registers (as root) a kernel-wide binfmt_misc entry that
# hands every i386 program to qemu, and vx_disable_emulation removes it again
# if this run made it. Needs scripts/wine-32bit.sh and scripts/as-root.sh.

VX_QEMU_ENTRY="$VX_BINFMT/qemu-i386"
# Which bits of VX_I386_MAGIC an i386 program must match.
VX_I386_MASK=fffffffffffefe00fffffffffffffffffeffffff

# Hex digits as binfmt_misc's register line spells bytes: 7f45 -> \x7f\x45.
vx_binfmt_bytes() {
  local i
  for ((i = 0; i < ${#1}; i += 2)); do printf '\\x%s' "${1:i:2}"; done
}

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
  printf ':qemu-i386:M::%s:%s:/usr/bin/qemu-i386-static:F\n' \
    "$(vx_binfmt_bytes "$VX_I386_MAGIC")" "$(vx_binfmt_bytes "$VX_I386_MASK")" |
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
