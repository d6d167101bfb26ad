# shellcheck shell=bash
# Sourced: Wine's environment for the project's commands: a private, sealed
# prefix under the build folder. Needs BUILD_DIR.
export WINEPREFIX="$BUILD_DIR/wineprefix"
export WINEDEBUG=-all
# No menu entries or .desktop files in the home folder.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
