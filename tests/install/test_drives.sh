#!/usr/bin/env bash
# The install tests' own Wine drives: T: a plain folder, U: a small tmpfs that
# fills up for real. test_drives.sh setup|cleanup DIR  (needs WINEPREFIX, root)
set -euo pipefail
action="$1"
dir="$2"
devices="$WINEPREFIX/dosdevices"

cleanup() {
  rm -f "$devices/t:" "$devices/u:"
  if mountpoint -q "$dir/drive-u"; then umount "$dir/drive-u"; fi
  rm -rf "$dir/drive-t" "$dir/drive-u"
}

case "$action" in
  setup)
    cleanup
    mkdir -p "$dir/drive-t/work" "$dir/drive-u"
    mount -t tmpfs -o size=2m,mode=0777 tmpfs "$dir/drive-u"
    ln -s "$dir/drive-t" "$devices/t:"
    ln -s "$dir/drive-u" "$devices/u:"
    ;;
  cleanup) cleanup ;;
  *) echo "usage: $0 setup|cleanup DIR" >&2; exit 2 ;;
esac
