#!/usr/bin/env bash
# Measures what a student feels: a key pressed in a Treble Clef drill, sent
# through a virtual X server with xdotool, to the frame with the verdict read
# back from the server. Builds the program and the probe, installs xdotool
# when it is missing, and prints every run and the median.
#
#   scripts/bench-latency.sh [--build-dir DIR] [--runs N]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build=build-bench
runs=21
while (($# > 0)); do
  case "$1" in
    --build-dir) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    -h | --help) sed -n '2,7p' "$0"; exit 0 ;;
    *) echo "bench-latency: unknown option $1" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh
need=()
command -v xdotool >/dev/null || need+=(xdotool)
dpkg-query -W -f='${Status}' libx11-dev 2>/dev/null | grep -q "install ok installed" || need+=(libx11-dev)
if ((${#need[@]} > 0)); then
  if ((EUID != 0)); then
    echo "bench-latency: needs ${need[*]}; as root: apt-get install -y --no-install-recommends ${need[*]}" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends "${need[@]}" >/dev/null
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONALIS_BUILD_TESTS=ON -DTONALIS_SANITIZE=OFF >/dev/null
cmake --build "$build" --target tonalis tonalis_sound_module tonalis_key_to_frame

scratch=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
mkdir -p "$XDG_CONFIG_HOME"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$build/src/tonalis" >"$scratch/tonalis.log" 2>&1 &
pids+=($!)
main=$(xdotool search --sync --onlyvisible --name "Tonalis Music Drills" | head -1)
sleep 1.5  # start-up finished, sound up
xdotool windowfocus --sync "$main"
xdotool key 1  # the Treble Clef drill
dialog=$(xdotool search --sync --onlyvisible --name "^Treble Clef$" | head -1)
sleep 0.5
xdotool key Return  # GO
sleep 1

# Each run: the verdict of the last answer gone and the next note shown,
# then the key.
"$build/bench/latency/tonalis_key_to_frame" "$dialog" c "$runs" 1200
