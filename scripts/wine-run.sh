#!/usr/bin/env bash
# Runs a Windows program under the private prefix: ctest's emulator, which
# the test command runs with the Wine environment of scripts/common.sh and
# its private display. With no program, only checks that environment: ctest
# does that before any test (CTestCustom.cmake in the build tree).
if [ -z "${WINELOADER:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  echo "No Wine environment for the tests here: run them with bash scripts/test.sh [ctest arguments]" >&2
  exit 1
fi
[ $# -gt 0 ] || exit 0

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
