#!/usr/bin/env bash
# Fails on an #include, or a library's DEPS in a CMakeLists.txt, that runs
# between the product's layers along an edge the layer graph does not have.
#   check_layers.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# The graph: each layer and the layers it may use besides itself.
layers=(runtime kit payload install ui app)
declare -A uses=(
  [runtime]=""
  [kit]="runtime"
  [payload]="runtime"
  [install]="payload runtime"
  [ui]="install payload kit runtime"
  [app]="ui runtime"
)

allowed() { [ "$1" = "$2" ] || [[ " ${uses[$1]} " == *" $2 "* ]]; }

status=0
any_layer=$(IFS='|'; echo "${layers[*]}")

# Includes: "<layer>/..." in a layer's sources.
for layer in "${layers[@]}"; do
  while IFS=: read -r file line target; do
    allowed "$layer" "$target" && continue
    echo "${file#"$root"/}:$line: $layer/ includes $target/, which it may not use" >&2
    status=1
  done < <(grep -rEno --include='*.h' --include='*.cpp' --include='*.in' \
             "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($any_layer)/" "$root/$layer" |
           sed -E 's/:[^:]*"([a-z]+)\/$/:\1/' || true)
done

# Libraries: every vx_library(name ... DEPS dep ...) of a layer's CMakeLists.txt,
# one line each as "layer name dep...".
libraries() {
  local layer
  for layer in "${layers[@]}"; do
    # shellcheck disable=SC2016 # the $0 and $1 are awk's
    find "$root/$layer" -name CMakeLists.txt -print0 | xargs -0 -r awk -v layer="$layer" '
      /vx_library\(/ { call = ""; inside = 1 }
      inside {
        call = call " " $0
        if ($0 ~ /\)/) {
          inside = 0
          sub(/.*vx_library\(/, "", call)
          sub(/\).*/, "", call)
          n = split(call, word, /[ \t]+/)
          line = ""; deps = 0
          for (i = 1; i <= n; i++) {
            if (word[i] == "") continue
            if (line == "") { line = layer " " word[i]; continue }
            if (word[i] ~ /^(SOURCES|DEPS|SYSTEM_LIBS)$/) { deps = word[i] == "DEPS"; continue }
            if (deps) line = line " " word[i]
          }
          print line
        }
      }'
  done
}

declare -A layer_of=()
while read -r layer name _; do layer_of[$name]=$layer; done < <(libraries)
while read -r layer name deps; do
  for dep in $deps; do
    target="${layer_of[$dep]:-}"
    if [ -z "$target" ]; then
      echo "$layer/: $name depends on $dep, which no layer's vx_library makes" >&2
      status=1
    elif ! allowed "$layer" "$target"; then
      echo "$layer/: $name depends on $dep of $target/, which $layer/ may not use" >&2
      status=1
    fi
  done
done < <(libraries)

if [ $status -eq 0 ]; then
  echo -n "Includes and library dependencies follow the layer graph:"
  for layer in "${layers[@]}"; do [ -n "${uses[$layer]}" ] && echo -n " $layer -> ${uses[$layer]// /, };"; done
  echo
fi
exit $status
