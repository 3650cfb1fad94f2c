#!/usr/bin/env bash
# Fails when a shipped catalogue is behind the program's texts: a text with
# no translation yet (unfinished), or a translation of a text the program no
# longer has (vanished or obsolete). Runs lupdate into copies of the
# catalogues, so the repository's files are left as they are; the fix is
# scripts/update-translations.sh and translating what it reports.
#
# Usage: scripts/check-translations.sh BUILD_DIR
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?usage: check-translations.sh BUILD_DIR}
cd "$root"

lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/tools/textcatalogue/tonalis_textcatalogue" "$scratch/TableTexts.cpp"
{ find src -name '*.h' | LC_ALL=C sort; find src -name '*.cpp' | LC_ALL=C sort; echo "$scratch/TableTexts.cpp"; } >"$scratch/sources"
cp translations/tonalis_*.ts "$scratch/"
"$lupdate" -silent -I src -locations none -no-ui-lines \
  -tr-function-alias QT_TRANSLATE_NOOP+=TONALIS_TEXT,translate+=Tr,translate+=TrLatin1 \
  @"$scratch/sources" -ts "$scratch"/tonalis_*.ts >/dev/null 2>&1

failures=0
for ts in "$scratch"/tonalis_*.ts; do
  name=translations/$(basename "$ts")
  # Each message whose translation is unfinished, vanished or obsolete, with
  # its context and source text.
  bad=$(awk '
    /<name>/ { ctx = $0; gsub(/.*<name>|<\/name>.*/, "", ctx) }
    /<source>/ { src = $0; gsub(/.*<source>|<\/source>.*/, "", src) }
    /<translation/ && /type="(unfinished|vanished|obsolete)"/ {
      kind = $0; sub(/.*type="/, "", kind); sub(/".*/, "", kind)
      print "  " kind ": [" ctx "] " src
    }' "$ts")
  if [[ -n "$bad" ]]; then
    echo "$name is behind the program's texts:"
    echo "$bad"
    failures=$((failures + 1))
  fi
  if ! cmp -s "$ts" "$name"; then
    echo "$name is not as scripts/update-translations.sh writes it"
    diff -u "$name" "$ts" | head -40
    failures=$((failures + 1))
  fi
done
# The desktop entry and the metadata: every text translated, none stale.
xgettext --from-code=UTF-8 --no-location -o "$scratch/desktop.pot" desktop/org.ardenvale.TonalisMusicDrills.desktop
xgettext --from-code=UTF-8 --no-location -j -L appdata -o "$scratch/desktop.pot" \
  desktop/org.ardenvale.TonalisMusicDrills.metainfo.xml.in
for po in po/*.po; do
  msgmerge -q --no-location --no-wrap --no-fuzzy-matching "$po" "$scratch/desktop.pot" -o "$scratch/merged.po"
  bad=$( { msgattrib --untranslated --no-obsolete "$scratch/merged.po"; msgattrib --only-fuzzy --no-obsolete "$scratch/merged.po"; } |
    grep '^msgid "..*"' || true)
  stale=$(grep -c '^#~' "$scratch/merged.po" || true)
  if [[ -n "$bad" || "$stale" != 0 ]]; then
    echo "$po is behind the desktop texts ($stale stale):"
    echo "$bad" | sed 's/^/  untranslated: /'
    failures=$((failures + 1))
  fi
  if ! msgfmt --check-format -o /dev/null "$po"; then
    failures=$((failures + 1))
  fi
done

if ((failures > 0)); then
  echo "Run scripts/update-translations.sh and translate what it reports."
  exit 1
fi
echo "catalogues complete: $(ls translations/tonalis_*.ts | wc -l) languages, $(ls po/*.po | wc -l) desktop catalogues"
