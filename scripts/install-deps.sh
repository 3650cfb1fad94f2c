#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Tonalis Music
# Drills. Prints nothing and touches nothing when they are all present.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  pkg-config
  qt6-base-dev
  libgl-dev
  libfluidsynth-dev
  timgm6mb-soundfont
  libsdl2-dev
  libasound2-dev
  libsndfile1-dev
  fonts-noto-core
  fonts-liberation2
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libspeexdsp-dev
  fluid-soundfont-gm
  freepats
  clang
  libclang-rt-14-dev
  libssl-dev
  libsqlite3-dev
  libsqlite3-0
  xvfb
  xauth
  dpkg-dev
  file
  desktop-file-utils
  appstream
  qt6-l10n-tools
  qt6-tools-dev-tools
  qt6-translations-l10n
  gettext
)

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: dpkg-query not found; this script expects Debian 12." >&2
  echo "install-deps: packages needed: ${packages[*]}" >&2
  exit 1
fi

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if ((EUID == 0)); then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run as root:" >&2
  echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2

log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)

if ! "${apt[@]}" update >"$log" 2>&1; then
  cat "$log" >&2
  echo "install-deps: apt-get update failed" >&2
  exit 1
fi
if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
  cat "$log" >&2
  echo "install-deps: apt-get install failed" >&2
  exit 1
fi
