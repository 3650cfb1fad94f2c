#pragma once

// The catalogues of the program's texts in German, French and Spanish,
// compiled into the program. English is the texts' own language and loads
// nothing.

#include <QString>
#include <QStringList>

namespace tonalis {

// The languages with a catalogue, as two-letter codes.
QStringList ShippedLanguages();

// The first of the user's interface languages that the program speaks: one
// of the shipped ones, or empty for English (also when English comes first
// or no language has a catalogue).
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the catalogue of `language` and Qt's own for its standard dialogs,
// makes it the locale numbers and dates are shown in, and returns whether a
// catalogue was installed. Empty: English, nothing is loaded.
bool InstallTranslations(const QString& language);
// The same for the user's languages.
bool InstallUserTranslations();

}  // namespace tonalis
