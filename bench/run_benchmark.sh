#!/usr/bin/env bash
# Builds the install benchmark and runs it under Wine in the build's private
# prefix: InstallPayload against CopyFileW of the same files, ratio printed.
#   bash bench/run_benchmark.sh [FOLDER [ROUNDS]]
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/../scripts/common.sh"

vx_build "$VX_TEST_ARCH" install_benchmark
trap vx_cleanup EXIT
vx_wine_prefix
"$WINELOADER" "$BUILD_DIR/$VX_TEST_ARCH/bench/install_benchmark.exe" "$@"
