#!/usr/bin/env bash
# Builds the program, the bare comparison window and the start-up harness, then
# measures start-up twice: on an X server (the real one, or a virtual one when
# there is no display), and on Qt's offscreen platform. --build-dir is this
# script's; every other argument goes to the harness, e.g.
#
#   scripts/bench-startup.sh --build-dir build-bench --runs 11 --settle 2000
set -euo pipefail

usage() {
  cat <<'EOF_USAGE'
Usage: scripts/bench-startup.sh [--build-dir DIR] [HARNESS-OPTIONS...]

  --build-dir DIR   build in DIR (default build-bench, RelWithDebInfo)

Harness options: --runs N, --warmup N, --settle MS, --timeout S, --quiet.
EOF_USAGE
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

build=build-bench
harness_args=()
while (($# > 0)); do
  case "$1" in
    --build-dir)
      if (($# < 2)); then echo "bench-startup: --build-dir needs a directory" >&2; exit 2; fi
      build=$2
      shift 2
      ;;
    -h | --help) usage; exit 0 ;;
    *) harness_args+=("$1"); shift ;;
  esac
done

scripts/install-deps.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONALIS_BUILD_TESTS=ON -DTONALIS_SANITIZE=OFF >/dev/null
cmake --build "$build" --target tonalis bare_window tonalis_startup_harness

harness=("$build/bench/startup/tonalis_startup_harness" "${harness_args[@]}"
  "$build/src/tonalis" "$build/bench/startup/bare_window")

# No sound device is needed, and the runs must not touch the real profile.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME"

rc=0
echo "== X11"
if [[ -n "${DISPLAY:-}" ]]; then
  QT_QPA_PLATFORM=xcb "${harness[@]}" || rc=$?
else
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "${harness[@]}" || rc=$?
fi
echo
echo "== offscreen"
QT_QPA_PLATFORM=offscreen "${harness[@]}" || rc=$?
exit "$rc"
