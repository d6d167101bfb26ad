#!/usr/bin/env bash
# Typing benchmark: the traced installer's folder page, its edit box clicked,
# and 1,000 characters typed into it from outside, as real key events through
# X, as fast as xdotool sends them. The traced build notes every frame with
# the edit box's length; printed is the time from the last key sent to the
# frame that shows all 1,000. Then Backspace is held for a second: printed is
# how long after it was let go the box still lost characters.
#   bash bench/typing_burst.sh
# shellcheck source=bench/bench_setup.sh
source "$(dirname "$0")/bench_setup.sh" VantorixSetup_traced typing_burst_places

trace="$(mktemp)"
exe="$BUILD_DIR/$VX_TEST_ARCH/app/VantorixSetup_traced.exe"
# The control ids and window spots as the code has them, as shell
# assignments. Through a file: Wine's background processes would hold a pipe.
places="$(mktemp)"
"$WINELOADER" "$BUILD_DIR/$VX_TEST_ARCH/bench/typing_burst_places.exe" >"$places"
eval "$(tr -d '\r' <"$places")"
rm -f "$places"
ms_now() { date +%s%3N; }

# Waits for a whole trace line (the build ends its lines with CR LF).
wait_for_line() {
  local limit=$((SECONDS + 300))
  until grep -qx "$1"$'\r' "$trace"; do
    if [ "$SECONDS" -gt "$limit" ]; then
      echo "no trace line '$1' within 300 s" >&2
      exit 1
    fi
    sleep 0.001
  done
}
# The edit box's length in the last frame drawn.
shown_length() { awk -v p="frame edit $EDIT_ID " 'index($0, p) == 1 { n = $4 + 0 } END { print n + 0 }' "$trace"; }

VANTORIX_TRACE_FILE="Z:${trace//\//\\}" "$WINELOADER" "$exe" >/dev/null 2>&1 &
installer=$!
window="$(timeout 60 xdotool search --sync --onlyvisible --name "$VX_WINDOW_TITLE" | head -n1)"
eval "$(xdotool getwindowgeometry --shell "$window")"
click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

click "$CUSTOM_INSTALL_X" "$CUSTOM_INSTALL_Y"  # the folder page
wait_for_line "shown $PANEL_ID 1"
until grep -q "^frame edit $EDIT_ID " "$trace"; do sleep 0.001; done
before="$(shown_length)"
click "$EDIT_BOX_X" "$EDIT_BOX_Y"

text="$(printf 'abcdefghij%.0s' {1..100})"
started="$(ms_now)"
xdotool type --delay 0 "$text"
sent="$(ms_now)"
wait_for_line "frame edit $EDIT_ID $((before + ${#text}))"
shown="$(ms_now)"
echo "1,000 characters typed through X in $((sent - started)) ms"
echo "last key sent to all 1,000 shown  $((shown - sent)) ms (aim: 1000 or less)"

xdotool keydown BackSpace
sleep 1
xdotool keyup BackSpace
released="$(ms_now)"
length="$(shown_length)"
changed="$released"
# Done once the length has stood still for a second.
while [ $(($(ms_now) - changed)) -lt 1000 ]; do
  now="$(shown_length)"
  if [ "$now" != "$length" ]; then
    length="$now"
    changed="$(ms_now)"
  fi
  sleep 0.005
done
echo "held Backspace: deleted $((before + ${#text} - length)), the last $((changed - released)) ms after it was let go"

kill "$installer" 2>/dev/null || true
rm -f "$trace"
