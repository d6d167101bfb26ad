#!/usr/bin/env bash
# Builds the install benchmark and runs it under Wine in the build's private
# prefix: InstallPayload against CopyFileW of the same files, ratio printed.
#   bash bench/run_benchmark.sh [FOLDER [ROUNDS]]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/deps.sh"
source "$ROOT/scripts/build.sh"
source "$ROOT/scripts/wine-env.sh"

vx_build "$VX_TEST_ARCH" install_benchmark
vx_wine_prefix
"$WINELOADER" "$BUILD_DIR/$VX_TEST_ARCH/bench/install_benchmark.exe" "$@"
