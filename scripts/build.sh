# shellcheck shell=bash
# Sourced: configures and builds one architecture into $BUILD_DIR/<arch>.
# vx_build ARCH [TARGET...]
#
# Configures every time with the project's own options, so that a tree that
# something else configured first (the README's product-files command) still
# builds as Release with warnings as errors; the other settings it holds, such
# as the product's folder, stay.
vx_build() {
  local arch="$1"
  shift
  local dir="$BUILD_DIR/$arch"
  local toolchain=()
  [ -f "$dir/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-$arch.cmake")
  cmake -S "$ROOT" -B "$dir" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release -DVANTORIX_WERROR=ON >/dev/null
  local targets=()
  local t
  for t in "$@"; do targets+=(--target "$t"); done
  # Progress lines only, the host tools' steps included: warnings, errors and
  # the generators' own notes stay.
  cmake --build "$dir" -j "$(nproc)" "${targets[@]}" -- --no-print-directory -s 2>&1 |
    { grep -v -E '^\[ *[0-9]+%\] |^-- vx_host_tools configure command succeeded' || true; }
  return "${PIPESTATUS[0]}"
}
