#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "app/help/HelpPages.h"
#include "settings/Translate.h"

namespace tonalis {

QStringList ShippedLanguages() { return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}; }

QString ChooseLanguage(const QStringList& uiLanguages) {
    const QStringList shipped = ShippedLanguages();
    for (const QString& tag : uiLanguages) {
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) return {};
        if (shipped.contains(language)) return language;
    }
    return {};
}

bool InstallTranslations(const QString& language) {
    // Held for the whole run; a second call replaces the first's.
    static std::unique_ptr<QTranslator> own, qt;
    for (auto* t : {&own, &qt}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    SetTranslationsActive(false);
    SetHelpLanguage({});
    // English at start-up touches nothing; after another language (tests
    // switch back and forth) the system's locale returns.
    static bool changedLocale = false;
    if (language.isEmpty()) {
        if (changedLocale) QLocale::setDefault(QLocale::system());
        return false;
    }
    own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/tonalis_%1.qm").arg(language))) {
        own.reset();
        return false;
    }
    QCoreApplication::installTranslator(own.get());
    // The standard buttons and file dialogs; missing when Debian's Qt
    // translations are not installed, and then they stay English.
    qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    else
        qt.reset();
    SetTranslationsActive(true);
    SetHelpLanguage(language);
    // The system's locale when it is of the same language (de_AT keeps its
    // own formats), else the language's own.
    const QLocale system = QLocale::system();
    QLocale::setDefault(QLocale::languageToCode(system.language()) == language ? system : QLocale(language));
    changedLocale = true;
    return true;
}

bool InstallUserTranslations() { return InstallTranslations(ChooseLanguage(QLocale::system().uiLanguages())); }

}  // namespace tonalis
