#!/usr/bin/env bash
# Builds everything and runs every test under Wine in a private Xvfb.
#
# Where the kernel runs 32-bit programs, the whole suite runs on the 32-bit
# build, the product itself. Where it cannot, the suite runs on the same
# sources built for x86_64, and the cases labelled pe32 run on the 32-bit
# build through qemu-user, which this command registers with binfmt_misc for
# the length of the run.
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

trap vx_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Every shell script of the project, the stand-in web opener's source too.
(cd "$ROOT" && git ls-files -z -- '*.sh' .ci/run tests/driver/xdg-open.in | xargs -0 shellcheck -x)

# Includes and library dependencies follow the layers' graph.
bash "$ROOT/scripts/check_layers.sh"

# The product is always the 32-bit build; it is built with its tests.
vx_build i686
if [ "$VX_TEST_ARCH" != i686 ]; then
  echo "This kernel does not run 32-bit programs itself: the suite runs on the $VX_TEST_ARCH build,"
  echo "and the pe32 cases on the 32-bit build through qemu-user (about 10-20 times slower)."
  vx_build "$VX_TEST_ARCH"
  vx_enable_emulation
fi

# A test installs under a Chinese folder in the locale of a Chinese Windows.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  vx_as_root localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi

vx_start_xvfb
vx_wine_prefix

# ctest in one build tree: its stand-ins (the web opener) first on PATH.
vx_ctest() {
  local arch="$1"
  shift
  (cd "$BUILD_DIR/$arch" && PATH="$BUILD_DIR/$arch/test-bin:$PATH" ctest --output-on-failure "$@")
}

if [ "$VX_TEST_ARCH" = i686 ]; then
  vx_ctest i686 -j "$(nproc)" --timeout 600 -LE pe32 "$@"
else
  vx_ctest "$VX_TEST_ARCH" -j "$(nproc)" --timeout 600 "$@"
  WINELOADER="$VX_WINE32" VX_WAIT_SCALE=20 vx_ctest i686 --timeout 5400 -L pe32 "$@"
fi
