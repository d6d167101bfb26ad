# shellcheck shell=bash
# Sourced by the benchmarks that run under Wine in Xvfb: builds the targets
# named, then starts a private Xvfb and the Wine prefix, which the end of the
# benchmark stops again.
#   source bench/bench_setup.sh TARGET...
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

vx_build "$VX_TEST_ARCH" "$@"
trap vx_cleanup EXIT
vx_start_xvfb
vx_wine_prefix
