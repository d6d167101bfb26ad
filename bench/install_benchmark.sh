#!/usr/bin/env bash
# Builds the install benchmark and runs it under Wine in the build's private
# prefix: InstallPayload against CopyFileW of the same files, ratio printed.
#   bash bench/install_benchmark.sh [FOLDER [ROUNDS]]
# shellcheck source=bench/bench_setup.sh
source "$(dirname "$0")/bench_setup.sh" install_benchmark
"$WINELOADER" "$BUILD_DIR/$VX_TEST_ARCH/bench/install_benchmark.exe" "$@"
