# Sourced by the commands: the project's root and build folder, what they
# need installed, and the build, display and Wine helpers.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/deps.sh"
source "$ROOT/scripts/build.sh"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/wine-env.sh"

# Stops only what the command started: its Wine prefix's server and its Xvfb.
vx_cleanup() {
  wineserver -k 2>/dev/null || true
  vx_stop_xvfb
}
