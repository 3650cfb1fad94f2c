#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a desktop needs:
# every file in place under the one application id, the desktop entry and
# the metadata valid (where the validators are installed), and the installed
# program, started from another directory, finding its recordings.
#
#   check_install.sh BUILD_DIR APP_ID
set -uo pipefail

build=$1
app_id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dest=$scratch/dest
prefix=/usr
root=$dest$prefix
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

expected=(
  bin/tonalis
  share/tonalis/PIANO.WAV
  share/tonalis/GUITAR.WAV
  share/tonalis/drills.sf2
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/mime/packages/$app_id.xml
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/man/man1/tonalis.1.gz
  share/doc/tonalis/copyright
)
for px in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${px}x${px}/apps/$app_id.png")
done
for band in 100 90-99 80-89 70-79 60-69 0-59; do
  expected+=("share/tonalis/fanfares/fanfare-$band.wav")
done
for f in "${expected[@]}"; do
  [[ -s "$root/$f" ]] || fail "missing $prefix/$f"
done
[[ -x "$root/bin/tonalis" ]] || fail "the program is not executable"
module=$(find "$root/lib" -name tonalis-sound.so -path '*/tonalis/*' 2>/dev/null | head -n 1)
[[ -n "$module" ]] || fail "the sound module is not installed under $prefix/lib"
[[ -s "$(dirname "$module")/tonalis-print.so" ]] || fail "the print module is not installed beside the sound module"
# The sound libraries load with the module after the first frame, the print
# support with the print module, and OpenSSL with the first password.
if command -v readelf >/dev/null 2>&1; then
  readelf -d "$root/bin/tonalis" | grep -Eq 'NEEDED.*(fluidsynth|SDL2|asound|crypto|PrintSupport)' &&
    fail "the program links a library it should load on first use"
fi

# The PNG icons are the sizes their folders say.
if command -v file >/dev/null 2>&1; then
  for px in 16 24 32 48 64 128 256; do
    file "$root/share/icons/hicolor/${px}x${px}/apps/$app_id.png" | grep -q "PNG image data, $px x $px" ||
      fail "icon ${px}x${px} is not a $px-pixel PNG"
  done
fi

# One id throughout, and the score files' and assignments' types claimed by the entry.
entry=$root/share/applications/$app_id.desktop
mime_types=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1;/p' "$root/share/mime/packages/$app_id.xml" | tr -d '\n')
grep -q '<glob pattern="\*\.tlx"/>' "$root/share/mime/packages/$app_id.xml" || fail "the MIME type does not match *.tlx"
grep -q '<glob pattern="\*\.tlxa"/>' "$root/share/mime/packages/$app_id.xml" || fail "no MIME type matches *.tlxa"
grep -qx "MimeType=$mime_types" "$entry" || fail "the desktop entry does not claim $mime_types"
grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry's icon is not $app_id"
grep -qx "Exec=tonalis %f" "$entry" || fail "the desktop entry does not hand the file to the program"
grep -qx "Categories=Education;Music;" "$entry" || fail "the desktop entry's categories"
# Translated for each language of po/.
for lang in de fr es; do
  grep -q "^Name\[$lang\]=" "$entry" || fail "the desktop entry has no $lang name"
  grep -q "^Comment\[$lang\]=" "$entry" || fail "the desktop entry has no $lang comment"
  grep -q "<summary xml:lang=\"$lang\">" "$root/share/metainfo/$app_id.metainfo.xml" || fail "the metadata has no $lang summary"
done
grep -q "<id>$app_id</id>" "$root/share/metainfo/$app_id.metainfo.xml" || fail "the metadata's id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metadata's launchable"

# desktop-file-validate exits 0 even on errors: its silence is the test.
if command -v desktop-file-validate >/dev/null 2>&1; then
  out=$(desktop-file-validate "$entry" 2>&1)
  [[ -z "$out" ]] || fail "desktop-file-validate: $out"
else
  echo "desktop-file-validate not installed: the desktop entry is not validated"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net --strict "$root/share/metainfo/$app_id.metainfo.xml" >"$scratch/as.log" 2>&1 ||
    { cat "$scratch/as.log" >&2; fail "appstreamcli validate"; }
else
  echo "appstreamcli not installed: the metadata is not validated"
fi

# The installed program, from a directory with no recordings in it.
elsewhere=$scratch/elsewhere
mkdir -p "$elsewhere"
cd "$elsewhere" || exit 1
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/tonalis" --help) || fail "--help did not exit 0"
grep -qx "Recordings (PIANO.WAV, GUITAR.WAV): the working directory, then $root/share/tonalis" <<<"$help" ||
  fail "the installed program does not find its recordings: $(tail -n 2 <<<"$help")"
grep -qx "Fanfares: $root/share/tonalis/fanfares" <<<"$help" || fail "the installed program does not find its fanfares"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/tonalis" --version | grep -q "^Tonalis Music Drills " ||
  fail "--version"
"$root/bin/tonalis" --no-such-option >/dev/null 2>&1
rc=$?
((rc == 1)) || fail "an unknown option exited $rc, not 1"
# Every option the help lists is in the manual page.
man_text=$(gzip -dc "$root/share/man/man1/tonalis.1.gz")
for option in $(grep -o -- '^  --[a-z-]*' <<<"$help"); do
  grep -qF -- "${option//-/\\-}" <<<"$man_text" || fail "the manual page lacks $option"
done
# And it starts, shows its window and exits on the start-up probe's cue.
XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TONALIS_STARTUP_PROBE=settle:0 \
  timeout 60 "$root/bin/tonalis" >"$scratch/run.log" 2>&1 || { cat "$scratch/run.log" >&2; fail "the installed program did not start"; }
grep -q '^first-paint-ms=' "$scratch/run.log" || fail "the installed program painted no window"
# Long enough after the first frame for the first sound: the module beside
# the installed program is the one loaded.
XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TONALIS_STARTUP_PROBE=settle:300 \
  LD_DEBUG=files LD_DEBUG_OUTPUT=$scratch/ld timeout 60 "$root/bin/tonalis" >/dev/null 2>&1 ||
  fail "the installed program did not start with its sound"
grep -qs "file=$module \[0\];  dynamically loaded" "$scratch"/ld.* ||
  fail "the installed program did not load its own sound module"
ls "$elsewhere" | grep -q . && fail "the program left files in its working directory"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install into DESTDIR: all checks passed"
