#!/usr/bin/env bash
# Start-up benchmark: time from process start to the installer's window first
# shown, against a program that only opens a 571x375 window, side by side in
# one run under Wine. Prints both medians and their ratio.
#   bash bench/window_startup.sh [rounds]
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/../scripts/common.sh"

vx_build "$VX_TEST_ARCH" window_startup_benchmark
trap vx_cleanup EXIT
vx_start_xvfb
vx_wine_prefix
"$WINELOADER" "$BUILD_DIR/$VX_TEST_ARCH/bench/window_startup_benchmark.exe" "${1:-9}"
