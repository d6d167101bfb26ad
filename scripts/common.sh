# shellcheck shell=bash
# Sourced by the commands: the project's root and build folder, what they
# need installed, and the build, display and Wine helpers.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ROOT
export BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/deps.sh"
# shellcheck source=scripts/as-root.sh
source "$ROOT/scripts/as-root.sh"
# shellcheck source=scripts/build.sh
source "$ROOT/scripts/build.sh"
# shellcheck source=scripts/xvfb.sh
source "$ROOT/scripts/xvfb.sh"
# Wine: its environment, how 32-bit programs run here, their emulation
# where the kernel cannot run them, and the prefix; each uses those above it.
# shellcheck source=scripts/wine-env.sh
source "$ROOT/scripts/wine-env.sh"
# shellcheck source=scripts/wine-32bit.sh
source "$ROOT/scripts/wine-32bit.sh"
# shellcheck source=scripts/wine-emulation.sh
source "$ROOT/scripts/wine-emulation.sh"
# shellcheck source=scripts/wine-prefix.sh
source "$ROOT/scripts/wine-prefix.sh"

# The installer window's title, by which the scripts find it.
export VX_WINDOW_TITLE="Vantorix安装包"

# Stops only what the command started: its Wine prefix's server, its Xvfb,
# and the binfmt_misc entry if this run registered it.
vx_cleanup() {
  wineserver -k 2>/dev/null || true
  vx_stop_xvfb
  vx_disable_emulation
}
