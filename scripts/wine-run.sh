#!/usr/bin/env bash
# Runs a Windows program under the private prefix; ctest's emulator too.
# Expects the environment of scripts/wine-env.sh and a display.
exec "$WINELOADER" "$@"
