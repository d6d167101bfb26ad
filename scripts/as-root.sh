# shellcheck shell=bash
# Sourced: runs a command as root, through sudo when this user is not root.
vx_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}
