#!/usr/bin/env bash
# Kills a program that saves score files, top-ten entries and practice
# history runs in a loop with SIGKILL at random moments, KILLS times (default
# 200), and checks after each kill that the score file loads and holds the
# last finished or the in-progress generation, that the profile reads with
# one of them too, and that the history opens undamaged with every finished
# run and at most the one in progress besides.
# A leftover temporary file is allowed and counted.
#
# Usage: scripts/kill-harness.sh [KILLS] [BUILD-DIR]   (default 200 build-test)
set -euo pipefail

kills=${1:-200}
build=${2:-build-test}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

child=$build/tools/killharness/tonalis_kill_child
if [[ ! -x "$child" ]]; then
  echo "kill-harness: $child not built (ninja -C $build tonalis_kill_child)" >&2
  exit 1
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen

failures=0
in_progress=0
for ((i = 1; i <= kills; i++)); do
  "$child" run "$dir" &
  pid=$!
  # 1 to 150 ms: the first saves, or well into the loop.
  sleep "0.$(printf '%03d' $((RANDOM % 150 + 1)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! line=$("$child" check "$dir"); then
    echo "kill-harness: kill $i left inconsistent files: $line" >&2
    failures=$((failures + 1))
  fi
  # The kill landed after a save and before its generation was counted.
  [[ "$line" =~ done=([0-9]+)\ scores=([0-9]+)\ table=([0-9]+)\ history=([0-9]+) ]] &&
    { ((BASH_REMATCH[2] != BASH_REMATCH[1] || BASH_REMATCH[3] != BASH_REMATCH[1] ||
      BASH_REMATCH[4] != BASH_REMATCH[1])) && in_progress=$((in_progress + 1)); }
done

echo "kill-harness: $kills kills, $(sed -n 's/ *//p' "$dir/progress" 2>/dev/null || echo 0) generations saved;" \
  "$in_progress kills between a save and its count; ${line##*leftovers=} temporary files left over;" \
  "$failures inconsistent"
((failures == 0))
