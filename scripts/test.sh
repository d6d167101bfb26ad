#!/usr/bin/env bash
# Builds everything and runs every test under Wine in a private Xvfb.
source "$(dirname "$0")/common.sh"

# The product is always the 32-bit build; it is built with its tests.
vx_build i686
if [ "$VX_TEST_ARCH" != i686 ]; then
  echo "This kernel cannot execute 32-bit programs: the tests run the same sources built for x86_64."
  vx_build "$VX_TEST_ARCH"
fi

trap vx_cleanup EXIT

vx_start_xvfb
vx_wine_prefix
# Tests' stand-ins for Unix helpers that Wine calls (the web opener).
export PATH="$BUILD_DIR/$VX_TEST_ARCH/test-bin:$PATH"

cd "$BUILD_DIR/$VX_TEST_ARCH"
ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@"
