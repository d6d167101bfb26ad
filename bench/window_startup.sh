#!/usr/bin/env bash
# Start-up benchmark: time from process start to the installer's window first
# shown, against a program that only opens a 571x375 window, side by side in
# one run under Wine. Prints both medians and their ratio.
#   bash bench/window_startup.sh [rounds]
# shellcheck source=bench/bench_setup.sh
source "$(dirname "$0")/bench_setup.sh" window_startup_benchmark
"$WINELOADER" "$BUILD_DIR/$VX_TEST_ARCH/bench/window_startup_benchmark.exe" "${1:-9}"
