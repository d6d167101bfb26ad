#!/usr/bin/env bash
# Size benchmark: the bytes of the shipped installer beyond the files it
# embeds (product files, background and skin pictures), and its sections.
#   bash bench/installer_size.sh
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/../scripts/common.sh"

vx_build i686 VantorixSetup vx_host_tools
dir="$BUILD_DIR/i686"
"$dir/tools/installer_size" "$dir/app/VantorixSetup.exe" "$dir/embedded_files.txt"
