#!/usr/bin/env bash
# Builds the Debian package of Tonalis Music Drills from an optimised build
# with the prefix /usr, and shows what it holds and depends on.
#
#   scripts/build-deb.sh [--build-dir DIR]     (default build-deb)
#
# The package lands in the build directory as tonalis_VERSION_ARCH.deb;
# install it with `apt install ./build-deb/tonalis_*.deb`.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

build=build-deb
while (($# > 0)); do
  case "$1" in
    --build-dir)
      if (($# < 2)); then echo "build-deb: --build-dir needs a directory" >&2; exit 2; fi
      build=$2
      shift 2
      ;;
    -h | --help)
      sed -n '2,8s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"
      exit 0
      ;;
    *) echo "build-deb: unknown option: $1" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh

# -O2 as Debian builds its packages (cpack strips the debugging symbols); the
# package must not look for data in this build tree once installed.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DTONALIS_BUILD_TESTS=OFF -DTONALIS_SANITIZE=OFF -DTONALIS_FIND_BUILD_DATA=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
rm -f "$build"/tonalis_*.deb
(cd "$build" && cpack -G DEB)

deb=$(ls "$build"/tonalis_*.deb)
echo
dpkg-deb --info "$deb"
echo
dpkg-deb --contents "$deb"
echo
echo "Built $deb"
echo "Install it with: sudo apt install ./$deb"
