#!/usr/bin/env bash
# Starts the program once for each hostile profile (the wallpaper and the
# fanfares pointing at a pipe, /dev/zero, a folder, a sparse 1 GB file, a BMP
# declaring 65535 x 65535 pixels; every text 64 KiB long or full of control bytes) on Qt's offscreen
# platform, and reports the time to the first paint and the resident size.
# Fails when a start does not paint within TIMEOUT seconds, takes 200 MB or
# more, or (unless --no-timing) takes a second or more to paint.
#
# Usage: scripts/hostile-start.sh [--no-timing] [--timeout S] PROGRAM
set -euo pipefail

timing=1
timeout_s=20
while (($# > 1)); do
  case "$1" in
    --no-timing) timing=0; shift ;;
    --timeout) timeout_s=$2; shift 2 ;;
    *) break ;;
  esac
done
program=${1:?usage: hostile-start.sh [--no-timing] [--timeout S] PROGRAM}
program=$(realpath "$program")

scratch=$(mktemp -d)
cleanup() {
  rm -rf "$scratch"
}
trap cleanup EXIT

files=$scratch/files
mkdir -p "$files/folder.bmp"
mkfifo "$files/fifo.bmp" "$files/fifo.wav"
truncate -s 1G "$files/sparse.bmp" "$files/sparse.wav"
# "BM", then a 40-byte header declaring 65535 x 65535 pixels of 24 bits.
printf 'BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\xff\xff\0\0\xff\xff\0\0\x01\0\x18\0' >"$files/huge.bmp"
head -c 4096 /dev/zero >>"$files/huge.bmp"

long=$(head -c 65536 /dev/zero | tr '\0' 'a')
folders=$(for _ in $(seq 32768); do printf '/d'; done)
# Control bytes as the profile file spells them.
controls=$(for i in $(seq 2048); do printf '\\x1b[2J\\r\\n\\x7f\\x01\\x02\\t'; done)

# profile NAME WALLPAPER FANFARE TEXT: writes a profile of that case.
profile() {
  local dir=$scratch/$1/config/Ardenvale
  mkdir -p "$dir"
  {
    echo "[Settings]"
    echo "WallpaperBitmap=10"
    echo "StretchImage=1"
    echo "BMPFilePath=$2"
    for key in DrillTime DrillItems TestItems ErrorPause FlashPause BMPFileName; do echo "$key=$4"; done
    echo "[Messages]"
    for band in 50 60 70 80 90 100; do
      echo "Score_$band=$4"
      echo "Sound_$band=$3"
    done
    echo "[NoteNames]"
    for key in A B C D E F G; do echo "Label$key=$4"; done
    echo "[Recent%20File%20List]"
    for n in 1 2 3 4 5 6 7 8 9; do echo "File$n=$4$n"; done
    echo "[TopScores]"
    echo "TrebleClef\\TopName01=$4"
    echo "TrebleClef\\TopTime01=$4"
  } >"$dir/Tonalis Music Drills.ini"
}

profile pipe "$files/fifo.bmp" "$files/fifo.wav" "1:00"
profile dev-zero /dev/zero /dev/zero "20"
profile folder "$files/folder.bmp" "$files" "0:00"
profile sparse "$files/sparse.bmp" "$files/sparse.wav" "50"
profile huge-bmp "$files/huge.bmp" "$files/huge.bmp" "1:00"
profile long-texts "$long" "$long" "$long"
profile long-folders "$folders" "$folders" "$folders"
profile control-bytes "$controls" "$controls" "$controls"

failed=0
printf '%-14s %10s %10s\n' case first-paint rss
for dir in "$scratch"/*/; do
  name=$(basename "$dir")
  [[ "$name" == files ]] && continue
  status=0
  out=$(cd "$files" && XDG_CONFIG_HOME="$dir/config" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    TONALIS_STARTUP_PROBE=settle:300 timeout "$timeout_s" "$program" 2>/dev/null) || status=$?
  ms=$(grep -o 'first-paint-ms=[0-9-]*' <<<"$out" | cut -d= -f2 || true)
  kb=$(grep -o 'rss-kb=[0-9-]*' <<<"$out" | cut -d= -f2 || true)
  if ((status != 0)) || [[ -z "$ms" || -z "$kb" ]]; then
    printf '%-14s did not paint (exit %d)\n' "$name" "$status"
    failed=1
    continue
  fi
  verdict=""
  if ((kb >= 200 * 1024)); then verdict+=" too large"; failed=1; fi
  if ((timing && ms >= 1000)); then verdict+=" too slow"; failed=1; fi
  printf '%-14s %7d ms %7d KB%s\n' "$name" "$ms" "$kb" "$verdict"
done
exit "$failed"
