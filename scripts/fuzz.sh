#!/usr/bin/env bash
# Builds the score file loader's libFuzzer target with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs it for a bounded time from the
# seed corpus in fuzz/seeds. Exits non-zero when the fuzzer finds a fault.
#
# Usage: scripts/fuzz.sh [SECONDS]     (default 30)
set -euo pipefail

seconds=${1:-30}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

cxx=$(command -v clang++ || command -v clang++-14 || true)
if [[ -z "$cxx" ]]; then
  echo "fuzz: clang++ not found (install clang and libclang-rt-14-dev)" >&2
  exit 1
fi

out=build-fuzz
mkdir -p "$out"
"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I src fuzz/score_file_fuzz.cpp src/scores/ScoreFile.cpp -o "$out/score_file_fuzz"

# The fuzzer adds what it finds to a working corpus; the seeds stay as they are.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/seeds/score_file/* "$corpus"/

log="$out/score_file_fuzz.log"
status=0
"$out/score_file_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$out/" "$corpus" >"$log" 2>&1 || status=$?
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
if ((status != 0)); then
  tail -n 40 "$log" >&2
  echo "fuzz: the score file loader failed after $runs runs; see $log" >&2
  exit 1
fi
echo "fuzz: score file loader: $runs runs in ${seconds} s, nothing found"
