#!/usr/bin/env bash
# Fails on an #include, or a library's DEPS in a CMakeLists.txt, that runs
# between the product's layers along an edge the layer graph does not have,
# and on an #include between the runtime's own files against their order.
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

# The runtime's order, from the bottom: each file (x.h, x.cpp and
# x_internal.h are one) and the runtime files it may include besides its own.
# The end knows only what is registered with it, so that the fatal error, and
# through it a failed allocation, may end the program.
runtime_order=(
  "handle"
  "random"
  "code_page"
  "trace -> handle"
  "check -> trace"
  "end -> trace"
  "fatal -> code_page, end, trace"
  "memory -> fatal"
  "block -> memory"
  "text -> code_page, memory"
  "block_array -> block, fatal, memory"
  "files -> block, check, handle, text"
  "error_text -> code_page, handle"
  "property_value -> block, memory"
  "loaded_windows -> property_value"
  "properties -> block, fatal, loaded_windows, property_value"
  "message_box -> loaded_windows, properties, text"
  "shell -> check, code_page, handle, loaded_windows, text"
  "ole -> check"
  "startup -> check, end, fatal, loaded_windows, memory, ole, trace"
)
# A file may use only files listed above it, so the order has no circle.
declare -A runtime_uses=()
status=0
for entry in "${runtime_order[@]}"; do
  used=""
  [[ "$entry" == *" -> "* ]] && used="${entry#* -> }"
  file="${entry%% -> *}"
  for below in ${used//,/}; do
    if [ -z "${runtime_uses[$below]+listed}" ]; then
      echo "scripts/check_layers.sh: runtime/$file uses runtime/$below, which is not listed above it" >&2
      status=1
    fi
  done
  runtime_uses[$file]="${used//,/}"
done

allowed() { [ "$1" = "$2" ] || [[ " ${uses[$1]} " == *" $2 "* ]]; }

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

# The runtime's own includes: "runtime/<file>.h" in runtime/.
runtime_file() { local name="${1##*/}"; name="${name%.*}"; echo "${name%_internal}"; }
while IFS=: read -r file line target; do
  from=$(runtime_file "$file")
  target=$(runtime_file "$target")
  [ "$from" = "$target" ] && continue
  if [ -z "${runtime_uses[$from]+listed}" ]; then
    echo "${file#"$root"/}:$line: runtime/$from is not in the runtime's order" >&2
    status=1
  elif [[ " ${runtime_uses[$from]} " != *" $target "* ]]; then
    echo "${file#"$root"/}:$line: runtime/$from includes runtime/$target, against the runtime's order" >&2
    status=1
  fi
done < <(grep -rEno --include='*.h' --include='*.cpp' \
           '^[[:space:]]*#[[:space:]]*include[[:space:]]*"runtime/[a-z_]+' "$root/runtime" |
         sed -E 's/:[^:]*"runtime\/([a-z_]+)$/:\1/' || true)

if [ $status -eq 0 ]; then
  echo -n "Includes and library dependencies follow the layer graph:"
  for layer in "${layers[@]}"; do [ -n "${uses[$layer]}" ] && echo -n " $layer -> ${uses[$layer]// /, };"; done
  echo
  echo "Includes between the runtime's files follow the runtime's order."
fi
exit $status
