#!/usr/bin/env bash
# Builds Tonalis Music Drills in build/ and starts it; arguments go to the
# program. Without a display it runs under a virtual X server.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONALIS_BUILD_TESTS=OFF
cmake --build build --target tonalis

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no DISPLAY or WAYLAND_DISPLAY; starting under xvfb-run (nothing will be shown)" >&2
  exec xvfb-run -a build/src/tonalis "$@"
fi
exec build/src/tonalis "$@"
