#!/usr/bin/env bash
# Fails on an #include that runs upward between the product's layers.
#   check_layers.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# Lowest first: a layer includes its own headers and those of the layers
# before it, never one after it.
layers=(runtime kit payload install ui app)

status=0
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
  above=$(IFS='|'; echo "${layers[*]:i+1}")
  if hits=$(grep -rEn --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($above)/" \
      "$root/${layers[i]}"); then
    echo "$hits" | sed "s|^$root/||; s|\$|  <- ${layers[i]}/ includes a layer above it|" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "Includes run one way: ${layers[*]} (each may include only those before it)."
exit $status
