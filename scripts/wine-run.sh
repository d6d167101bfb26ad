#!/usr/bin/env bash
# Runs a Windows program under the private prefix; ctest's emulator too.
# Expects the environment of scripts/wine-env.sh and a display.
#
# The output goes through a file: Wine's background processes (services,
# the desktop) inherit the first program's output, and a pipe held by them
# would keep ctest waiting on that test until the whole run ends.
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
status=0
"$WINELOADER" "$@" >"$out" 2>&1 </dev/null || status=$?
cat "$out"
exit "$status"
