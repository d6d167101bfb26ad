# shellcheck shell=bash
# Sourced: configures (once) and builds one architecture into $BUILD_DIR/<arch>.
# vx_build ARCH [TARGET...]
vx_build() {
  local arch="$1"
  shift
  local dir="$BUILD_DIR/$arch"
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-$arch.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DVANTORIX_WERROR=ON >/dev/null
  fi
  local targets=()
  local t
  for t in "$@"; do targets+=(--target "$t"); done
  # Progress lines only, the host tools' steps included: warnings, errors and
  # the generators' own notes stay.
  cmake --build "$dir" -j "$(nproc)" "${targets[@]}" -- --no-print-directory -s 2>&1 |
    { grep -v -E '^\[ *[0-9]+%\] |^-- vx_host_tools configure command succeeded' || true; }
  return "${PIPESTATUS[0]}"
}
