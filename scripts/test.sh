#!/usr/bin/env bash
# Builds and tests Tonalis Music Drills twice: build-test (RelWithDebInfo) and
# build-asan (Debug with AddressSanitizer and UndefinedBehaviorSanitizer),
# renders the dialog gallery into build-test/gallery when the tool is built,
# and fuzzes the score file loader and the MIDI byte parser for 20 seconds.
# Exits non-zero if any step fails.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: scripts/test.sh [--no-asan] [--no-fuzz]

  --no-asan   skip the sanitizer build (build-asan)
  --no-fuzz   skip the short fuzzing run of the score file loader and MIDI parser
EOF
}

asan=1
fuzz=1
for arg in "$@"; do
  case "$arg" in
    --no-asan) asan=0 ;;
    --no-fuzz) fuzz=0 ;;
    -h | --help) usage; exit 0 ;;
    *) echo "test.sh: unknown option: $arg" >&2; usage >&2; exit 2 ;;
  esac
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [[ -f "$root/scripts/lsan.supp" ]]; then
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
fi

# Keep test runs away from the real per-user configuration and data folders
# (the profile, the practice history).
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

jobs=$(nproc)
failures=()
tested=()

# build_and_test DIR CMAKE-ARGS...: configure, build and run ctest in DIR.
# Returns 1 when the build failed, 0 otherwise (failing tests are recorded).
build_and_test() {
  local dir=$1
  shift
  echo "== $dir: configure"
  if ! cmake -S . -B "$dir" -G Ninja -DTONALIS_BUILD_TESTS=ON "$@"; then
    failures+=("$dir: configure failed")
    return 1
  fi
  echo "== $dir: build"
  if ! ninja -C "$dir"; then
    failures+=("$dir: build failed")
    return 1
  fi
  echo "== $dir: test"
  local rc=0
  ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 300 -j"$jobs" 2>&1 |
    tee "$dir/ctest.log" || rc=$?
  tested+=("$dir")
  if ((rc != 0)); then
    failures+=("$dir: tests failed (ctest exit $rc)")
  fi
  return 0
}

test_built=0
if build_and_test build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTONALIS_SANITIZE=OFF; then
  test_built=1
fi

if ((asan)); then
  build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DTONALIS_SANITIZE=ON || true
fi

gallery_tool=build-test/tools/gallery/tonalis_gallery
gallery_dir=build-test/gallery
if ((test_built)) && [[ -x "$gallery_tool" ]]; then
  echo "== gallery"
  rm -rf "$gallery_dir"
  mkdir -p "$gallery_dir"
  if "$gallery_tool" "$gallery_dir" >build-test/gallery.log 2>&1; then
    count=$(find "$gallery_dir" -name '*.png' | wc -l)
    if ((count > 0)); then
      echo "gallery: $count images in $gallery_dir"
    else
      cat build-test/gallery.log
      failures+=("gallery: no images written to $gallery_dir")
    fi
  else
    rc=$?
    cat build-test/gallery.log
    failures+=("gallery: $gallery_tool exited with $rc")
  fi
fi

if ((fuzz)); then
  echo "== fuzz"
  if ! scripts/fuzz.sh 20; then
    failures+=("fuzz: a fuzz target failed")
  fi
fi

# Repeat ctest's closing lines so they end the output.
if ((${#tested[@]} > 0)); then
  echo
  echo "== summary"
  for dir in "${tested[@]}"; do
    echo "$dir:"
    if grep -Eq '^[0-9]+% tests passed' "$dir/ctest.log"; then
      sed -n '/^[0-9]*% tests passed/,$p' "$dir/ctest.log"
    else
      tail -n 5 "$dir/ctest.log"
    fi
  done
fi

if ((${#failures[@]} > 0)); then
  echo
  for f in "${failures[@]}"; do
    echo "FAILED: $f"
  done
  exit 1
fi
