#!/usr/bin/env bash
# Builds the libFuzzer targets (the score file loader and the MIDI byte
# parser) with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for a bounded time from its seed corpus in fuzz/seeds. Exits
# non-zero when a fuzzer finds a fault.
#
# Usage: scripts/fuzz.sh [SECONDS]     (default 30, shared between the targets)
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

# fuzz_target NAME DESCRIPTION SECONDS MAX-LEN SOURCES...
fuzz_target() {
  local name=$1 what=$2 time=$3 maxlen=$4
  shift 4
  "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I src "$@" -o "$out/${name}_fuzz"

  # The fuzzer adds what it finds to a working corpus; the seeds stay as they are.
  local corpus
  corpus=$(mktemp -d)
  cp "fuzz/seeds/$name"/* "$corpus"/

  local log="$out/${name}_fuzz.log" status=0 runs
  "$out/${name}_fuzz" -max_total_time="$time" -max_len="$maxlen" -print_final_stats=1 \
    -artifact_prefix="$out/" "$corpus" >"$log" 2>&1 || status=$?
  rm -rf "$corpus"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if ((status != 0)); then
    tail -n 40 "$log" >&2
    echo "fuzz: the $what failed after $runs runs; see $log" >&2
    return 1
  fi
  echo "fuzz: $what: $runs runs in ${time} s, nothing found"
}

half=$(( (seconds + 1) / 2 ))
fuzz_target score_file "score file loader" "$half" 4096 fuzz/score_file_fuzz.cpp src/scores/ScoreFile.cpp
fuzz_target midi_parser "MIDI byte parser" "$half" 1024 fuzz/midi_parser_fuzz.cpp src/sound/MidiParser.cpp \
  src/sound/MidiOut.cpp
