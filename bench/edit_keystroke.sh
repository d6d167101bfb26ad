#!/usr/bin/env bash
# Edit box benchmark: one keystroke's frame with 1,000 characters in the box
# against one with 10, and against presenting an unchanged frame alone, taken
# in turns in one run under Wine. Prints the medians and their ratios.
#   bash bench/edit_keystroke.sh [rounds]
# shellcheck source=bench/bench_setup.sh
source "$(dirname "$0")/bench_setup.sh" edit_keystroke_benchmark
"$WINELOADER" "$BUILD_DIR/$VX_TEST_ARCH/bench/edit_keystroke_benchmark.exe" "${1:-9}"
