#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the ones named (all when none is) in
# parallel, each from its seed corpus in fuzz/seeds for a bounded time or
# number of runs. Exits non-zero when a fuzzer finds a fault; its input is
# left in build-fuzz/ for a regression seed.
#
# Usage: scripts/fuzz.sh [--runs N] [--workers K] [SECONDS] [TARGET...]
#   SECONDS      time for each target (default 30); the targets run side by side
#   --runs N     stop each target after N executions in all instead
#   --workers K  K processes per target on one shared corpus (default 1)
#   TARGET       score_file midi_parser sound_file wallpaper_bmp profile_values history_db
#                hand_over profile_splice assignment
set -euo pipefail

usage() { sed -n '2,13s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; }

all_targets=(score_file midi_parser sound_file wallpaper_bmp profile_values history_db hand_over profile_splice
  assignment)
seconds=30
runs=0
workers=1
targets=()
while (($# > 0)); do
  case "$1" in
    --runs) runs=${2:?--runs needs a count}; shift 2 ;;
    --workers) workers=${2:?--workers needs a count}; shift 2 ;;
    -h | --help) usage; exit 0 ;;
    [0-9]*) seconds=$1; shift ;;
    *)
      if [[ " ${all_targets[*]} " != *" $1 "* ]]; then
        echo "fuzz: unknown target: $1" >&2
        usage >&2
        exit 2
      fi
      targets+=("$1")
      shift
      ;;
  esac
done
((${#targets[@]} > 0)) || targets=("${all_targets[@]}")

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

cxx=$(command -v clang++ || command -v clang++-14 || true)
if [[ -z "$cxx" ]]; then
  echo "fuzz: clang++ not found (install clang and libclang-rt-14-dev)" >&2
  exit 1
fi

out=${FUZZ_OUT:-build-fuzz}
mkdir -p "$out"
# The leaks known in the system libraries underneath, as for the test suite.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

qt_gui() { pkg-config --cflags --libs Qt6Gui Qt6Core; }
qt_core() { pkg-config --cflags --libs Qt6Core; }

# What each target is, its longest input, and how it is built.
describe() {
  case "$1" in
    score_file) echo "score file loader" ;;
    midi_parser) echo "MIDI byte parser" ;;
    sound_file) echo "sound file reader" ;;
    wallpaper_bmp) echo "wallpaper bitmap path" ;;
    profile_values) echo "profile values" ;;
    history_db) echo "practice history file" ;;
    hand_over) echo "hand-over message" ;;
    profile_splice) echo "profile write splice" ;;
    assignment) echo "assignment and results files" ;;
  esac
}
max_len() {
  case "$1" in
    score_file) echo 4096 ;;
    midi_parser) echo 1024 ;;
    sound_file) echo 65536 ;;
    wallpaper_bmp) echo 16384 ;;
    profile_values) echo 8192 ;;
    history_db) echo 65536 ;;
    hand_over) echo 4096 ;;
    profile_splice) echo 8192 ;;
    assignment) echo 16384 ;;
  esac
}
build() {
  local name=$1 sources=() libs=()
  case "$name" in
    score_file) sources=(src/scores/ScoreFile.cpp) ;;
    midi_parser) sources=(src/sound/MidiParser.cpp src/sound/MidiOut.cpp) ;;
    sound_file) sources=(src/sound/WaveFile.cpp src/settings/Translate.cpp); libs=(-fPIC $(qt_core) $(pkg-config --cflags --libs sndfile)) ;;
    wallpaper_bmp) sources=(src/app/WallpaperImage.cpp); libs=(-fPIC $(qt_gui)) ;;
    profile_values)
      sources=(src/settings/Settings.cpp src/settings/ProfileStore.cpp src/scores/TopScores.cpp
        src/drill/DrillTypes.cpp src/options/PasswordHash.cpp)
      # The password hash loads the crypto library when it first needs it.
      crypto=$(basename "$(readlink -f "$(pkg-config --variable=libdir libcrypto)/libcrypto.so")")
      libs=(-fPIC $(qt_core) $(pkg-config --cflags libcrypto) "-DTONALIS_CRYPTO_LIBRARY=\"$crypto\"")
      ;;
    history_db)
      sources=(src/history/HistoryDb.cpp src/history/HistoryAggregates.cpp src/history/LearnTables.cpp
        src/history/SqliteLibrary.cpp src/history/MemoryModel.cpp)
      # The history loads SQLite when it first opens its file; the target
      # links it too, so that load finds it already mapped.
      libs=($(pkg-config --cflags --libs sqlite3) "-DTONALIS_SQLITE_LIBRARY=\"libsqlite3.so.0\"")
      ;;
    hand_over) sources=(src/app/HandOver.cpp src/settings/CommandLine.cpp src/settings/Version.cpp); libs=(-DTONALIS_VERSION=\"fuzz\") ;;
    profile_splice) sources=(src/settings/IniSplice.cpp) ;;
    assignment)
      sources=(src/scores/Assignment.cpp src/scores/AssignmentResults.cpp src/scores/ResultsHash.cpp
        src/settings/DrillContent.cpp src/settings/Settings.cpp src/settings/ProfileStore.cpp
        src/settings/ReplaceFile.cpp src/drill/DrillTypes.cpp src/drill/TimeText.cpp)
      # The results' hash loads the crypto library when it first needs it.
      crypto=$(basename "$(readlink -f "$(pkg-config --variable=libdir libcrypto)/libcrypto.so")")
      libs=(-fPIC $(qt_core) $(pkg-config --cflags libcrypto) "-DTONALIS_CRYPTO_LIBRARY=\"$crypto\"")
      ;;
  esac
  "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I src "fuzz/${name}_fuzz.cpp" "${sources[@]}" "${libs[@]}" -o "$out/${name}_fuzz"
}

# run NAME: fuzz one target with its workers; the working corpus is a copy,
# the seeds stay. Prints the executions of all workers together.
run() {
  local name=$1 corpus status=0 total=0 count w limit pids=()
  corpus=$(mktemp -d)
  cp "fuzz/seeds/$name"/* "$corpus"/
  if ((runs > 0)); then limit=(-runs=$(((runs + workers - 1) / workers))); else limit=(-max_total_time="$seconds"); fi
  for ((w = 0; w < workers; w++)); do
    # Qt's reader warns on every damaged image: not ours to print.
    QT_LOGGING_RULES='*.warning=false' "$out/${name}_fuzz" "${limit[@]}" -max_len="$(max_len "$name")" \
      -seed=$((w + 1)) -print_final_stats=1 -artifact_prefix="$out/${name}-" "$corpus" \
      >"$out/${name}_fuzz.$w.log" 2>&1 &
    pids+=($!)
  done
  for w in "${!pids[@]}"; do
    wait "${pids[$w]}" || status=$?
    count=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/${name}_fuzz.$w.log" | grep -o '[0-9]*$' || echo 0)
    total=$((total + count))
  done
  rm -rf "$corpus"
  if ((status != 0)); then
    for ((w = 0; w < workers; w++)); do
      grep -q 'ERROR\|deadly signal\|Test unit written' "$out/${name}_fuzz.$w.log" && tail -n 40 "$out/${name}_fuzz.$w.log" >&2
    done
    echo "fuzz: the $(describe "$name") failed after $total runs; see $out/${name}_fuzz.*.log" >&2
    return 1
  fi
  echo "fuzz: $(describe "$name"): $total runs in $workers worker(s), nothing found"
}

pids=()
for name in "${targets[@]}"; do
  build "$name" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
if ((failed)); then
  echo "fuzz: a target did not build" >&2
  exit 1
fi

pids=()
for name in "${targets[@]}"; do
  run "$name" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
