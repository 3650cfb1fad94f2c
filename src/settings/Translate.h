#pragma once

// Texts in the user's language. Every text the program shows is written in
// English where it lives (the tables, the layouts, the code that shows it);
// the catalogue of the user's language, when one was installed at start-up,
// gives the translation at the moment the text is shown. Without one, and for
// a text the catalogue lacks, the English text comes back unchanged.
//
// Contexts name where a text lives, so the same English words may be
// translated differently in two places:
//   "Strings"  the string table        "Commands" menus and commands
//   "Kinds"    the rows of drill kinds "Layouts"  dialog layouts
//   "Messages" message boxes, results and other texts shown from code
//   "Descriptions" what screen readers say of the drills' pictures and places

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a literal for the catalogue (scripts/update-translations.sh finds it)
// and leaves it as it is: the translation happens where it is shown.
#define TONALIS_TEXT(context, text) text

namespace tonalis {

// Whether a catalogue is installed; false under English and any language
// without one.
bool TranslationsActive();
void SetTranslationsActive(bool active);

// The translation of an English text, in UTF-8.
std::string Tr(const char* context, std::string_view text);
// The same in the 8-bit code page of the profile texts (ISO 8859-1), for the
// texts that message boxes and results show.
std::string TrLatin1(const char* context, std::string_view text);

// A number with `decimals` places as the user's language writes it ("12,5"
// in German), in the 8-bit code page, for a text shown; without a catalogue
// as the C library writes it. Never for a file, which any locale reads back.
std::string DecimalLatin1(double value, int decimals);

// A text with its markers %1 to %9 replaced by the values, in one pass, so a
// translation may put them in any order and a value's own "%2" stays as it
// is. A marker without a value is left out.
std::string FillArgs(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace tonalis
