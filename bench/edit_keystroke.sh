#!/usr/bin/env bash
# Edit box benchmark: one keystroke with 1,000 characters in the box against
# one with 10, taken in turns in one run under Wine. Prints both medians and
# their ratio.
#   bash bench/edit_keystroke.sh [rounds]
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/../scripts/common.sh"

vx_build "$VX_TEST_ARCH" edit_keystroke_benchmark
trap vx_cleanup EXIT
vx_start_xvfb
vx_wine_prefix
"$WINELOADER" "$BUILD_DIR/$VX_TEST_ARCH/bench/edit_keystroke_benchmark.exe" "${1:-9}"
