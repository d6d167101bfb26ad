#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, and the packages
# named as arguments; quiet and quick when everything is there already.
set -euo pipefail

packages=(cmake make g++ libjpeg62-turbo-dev g++-mingw-w64-i686 g++-mingw-w64-x86-64 mingw-w64-tools
          googletest wine wine32:i386 wine64 xvfb xdotool x11-utils imagemagick fonts-wqy-microhei
          locales shellcheck "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# shellcheck source=scripts/as-root.sh
source "$(dirname "$0")/as-root.sh"
echo "Installing: ${missing[*]}" >&2
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  vx_as_root dpkg --add-architecture i386
fi
vx_as_root apt-get update -qq
vx_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
