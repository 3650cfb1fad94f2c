#!/usr/bin/env bash
# Brings the catalogues translations/tonalis_*.ts (the program's texts) and
# po/*.po (the desktop entry's and the AppStream metadata's) up to date: lupdate reads the sources (tr(), QCoreApplication::translate,
# TONALIS_TEXT) and the texts of the tables that tonalis_textcatalogue writes
# out. New texts come in unfinished, texts no longer used are dropped. Then
# translate the unfinished ones (Qt Linguist, or by hand) and commit the .ts
# files.
#
# Usage: scripts/update-translations.sh [BUILD_DIR]   (default: build-test)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$root/build-test"}
cd "$root"

lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
if [[ ! -x "$lupdate" ]]; then
  echo "update-translations: lupdate not found; run scripts/install-deps.sh" >&2
  exit 1
fi
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S . -B "$build" -G Ninja -DTONALIS_BUILD_TESTS=ON >/dev/null
fi
ninja -C "$build" tonalis_textcatalogue >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/tools/textcatalogue/tonalis_textcatalogue" "$scratch/TableTexts.cpp"

# Each source once, in a stable order, the headers first (they tell lupdate
# which namespace a class is in); no locations, so that a moved line
# changes no catalogue.
{ find src -name '*.h' | LC_ALL=C sort; find src -name '*.cpp' | LC_ALL=C sort; echo "$scratch/TableTexts.cpp"; } >"$scratch/sources"
"$lupdate" -silent -I src -locations none -no-obsolete -no-ui-lines \
  -tr-function-alias QT_TRANSLATE_NOOP+=TONALIS_TEXT,translate+=Tr,translate+=TrLatin1 \
  @"$scratch/sources" -ts translations/tonalis_*.ts

# The desktop entry and the AppStream metadata: gettext's catalogues in po/.
desktop_texts() {
  local pot=$1
  xgettext --from-code=UTF-8 --no-location --package-name=tonalis-desktop -o "$pot" \
    desktop/org.ardenvale.TonalisMusicDrills.desktop
  xgettext --from-code=UTF-8 --no-location -j -L appdata -o "$pot" \
    desktop/org.ardenvale.TonalisMusicDrills.metainfo.xml.in
}
desktop_texts "$scratch/desktop.pot"
for po in po/*.po; do
  msgmerge -q --no-location --no-wrap --no-fuzzy-matching "$po" "$scratch/desktop.pot" -o "$po"
  # No dates: an update that changes no text changes no file.
  sed -i '/^"POT-Creation-Date/d; /^"Report-Msgid-Bugs-To/d; /^#~/d' "$po"
done

# What is left to translate.
for ts in translations/tonalis_*.ts; do
  n=$(grep -c 'type="unfinished"' "$ts" || true)
  echo "$ts: $n unfinished"
done
for po in po/*.po; do
  echo "$po: $(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid' || true) untranslated"
done
