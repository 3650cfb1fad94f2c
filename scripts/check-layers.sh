#!/usr/bin/env bash
# Holds the program's includes to the order of its layers. Every file under
# src/ belongs to the layer of its first folder; it may include its own
# layer's headers and those of the layers below, never one beside or above.
# Prints the layer graph (who may use whom, and the includes actually seen)
# and fails on every include that runs against the order.
#
# Usage: scripts/check-layers.sh [SRC_DIR]
set -euo pipefail

src=${1:-"$(dirname "$0")/../src"}
cd "$src"

# Each layer and the layers directly below it, lowest first; src/CMakeLists.txt
# links the libraries in the same way.
layers=(settings resources drill drills scores history options sound app)
declare -A below=(
  [settings]=""
  [resources]="settings"
  [drill]="resources"
  [drills]="drill"
  [scores]="drills"
  [history]="drills"
  [options]="drills"
  [sound]="drill"
  [app]="scores history options sound"
)

# Everything a layer may reach, through the layers below it.
declare -A reach
reach_of() {
  local layer=$1 out="" b
  for b in ${below[$layer]}; do out+=" $b $(reach_of "$b")"; done
  echo "$out"
}
for l in "${layers[@]}"; do reach[$l]=" $(reach_of "$l" | tr -s ' ' '\n' | sort -u | tr '\n' ' ') "; done

declare -A seen
failures=0
while IFS= read -r line; do
  file=${line%%:*}
  rest=${line#*:}
  header=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$rest")
  from=${file%%/*}
  to=${header%%/*}
  # A bare name is a header beside the file; a folder that is no layer (a
  # generated header, say) is not checked.
  [[ $header == */* && -n ${below[$to]+x} && -n ${below[$from]+x} ]] || continue
  [[ $from == "$to" ]] && continue
  seen["$from $to"]=$(( ${seen["$from $to"]:-0} + 1 ))
  if [[ ${reach[$from]} != *" $to "* ]]; then
    echo "layer order: $file includes $header ($from may not use $to)" >&2
    failures=$((failures + 1))
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' . | sed 's#^\./##')

echo "Layers, lowest first; each may use the layers it links and theirs:"
for l in "${layers[@]}"; do
  used=""
  for t in "${layers[@]}"; do
    n=${seen["$l $t"]:-0}
    ((n > 0)) && used+=" $t($n)"
  done
  printf '  %-10s links: %-28s includes:%s\n' "$l" "${below[$l]:--}" "${used:- none}"
done

if ((failures)); then
  echo "$failures include(s) against the layer order" >&2
  exit 1
fi
echo "No include runs against the layer order."
