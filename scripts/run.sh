#!/usr/bin/env bash
# Builds the installer and starts it under Wine: on the person's display if
# there is one, else under a private Xvfb, saving a capture of that whole
# screen once the window is drawn on it.
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

vx_build i686 VantorixSetup
exe="$BUILD_DIR/i686/app/VantorixSetup.exe"
if [ "$VX_TEST_ARCH" != i686 ]; then
  echo "This kernel does not run 32-bit programs itself, so Wine would start $exe only"
  echo "slowly or not at all; starting the same sources built for $VX_TEST_ARCH instead."
  vx_build "$VX_TEST_ARCH" VantorixSetup
  exe="$BUILD_DIR/$VX_TEST_ARCH/app/VantorixSetup.exe"
fi
vx_wine_prefix

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting $exe on $DISPLAY"
  exec "$WINELOADER" "$exe"
fi

trap vx_cleanup EXIT
vx_start_xvfb
"$WINELOADER" "$exe" &
# The window is up once X knows it by its title.
for _ in $(seq 1 300); do
  xdotool search --name "$VX_WINDOW_TITLE" >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --name "$VX_WINDOW_TITLE" >/dev/null 2>&1 || { echo "the installer window did not appear" >&2; exit 1; }
# Wait until its first frame has been drawn: two equal captures in a row.
shot="$BUILD_DIR/installer-screenshot.png"
prev=""
for _ in $(seq 1 50); do
  import -display "$DISPLAY" -window root "$shot"
  cur="$(md5sum <"$shot")"
  [ "$cur" = "$prev" ] && break
  prev="$cur"
  sleep 0.2
done
echo "No display: the installer ran under a private Xvfb ($DISPLAY)."
echo "Capture of the whole screen, the installer's window on it: $shot"
