#!/usr/bin/env bash
# Builds everything and runs every test under Wine in a private Xvfb.
source "$(dirname "$0")/common.sh"

# The product is always the 32-bit build; it is built with its tests.
vx_build i686
if [ "$VX_TEST_ARCH" != i686 ]; then
  echo "This kernel cannot execute 32-bit programs: the tests run the same sources built for x86_64."
  vx_build "$VX_TEST_ARCH"
fi

# Nothing below includes anything above it.
bash "$ROOT/scripts/check_layers.sh"

# A test installs under a Chinese folder in the locale of a Chinese Windows.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi

trap vx_cleanup EXIT

vx_start_xvfb
vx_wine_prefix
# Tests' stand-ins for Unix helpers that Wine calls (the web opener).
export PATH="$BUILD_DIR/$VX_TEST_ARCH/test-bin:$PATH"

cd "$BUILD_DIR/$VX_TEST_ARCH"
ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@"
