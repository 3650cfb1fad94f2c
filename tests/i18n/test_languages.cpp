// The program in German, French and Spanish: a drill run and the options
// sheet in each language, and every dialog holding its translated texts.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "../support/Fakes.h"
#include "app/DialogCatalogue.h"
#include "app/QtPrompts.h"
#include "app/Translations.h"
#include "app/help/HelpContents.h"
#include "app/help/HelpPages.h"
#include "drill/Ports.h"
#include "drill/Result.h"
#include "drill/ui/DrillDialog.h"
#include "drill/ui/ResultDialog.h"
#include "drills/CommandTable.h"
#include "drills/KindTable.h"
#include "drills/clef/ClefDrill.h"
#include "drills/clef/StaffCells.h"
#include "drills/guitar/GuitarDrills.h"
#include "drills/keyboard/Keyboard.h"
#include "drills/keysignature/KeySignatureDrill.h"
#include "options/OptionsController.h"
#include "options/OptionsLayouts.h"
#include "options/OptionsSheet.h"
#include "options/ui/OptionsSheetDialog.h"
#include "resources/DialogBuilder.h"
#include "resources/Strings.h"
#include "scores/FluencyScores.h"
#include "settings/ProfileText.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {
namespace {

// What each language must show; the words are the catalogues' own.
struct Language {
    const char* code;
    const char* trebleClef;   // the drill's title
    const char* pressGo;      // its status line
    const char* percentLine;  // a perfect run's result
    const char* drillPage;    // the options sheet's second tab
    const char* drillMenu;    // the menu of the drills
    const char* staff;        // the drill picture's name for screen readers
    const char* lineTwo;      // a note on the staff's second line, as they hear it
    const char* goalNone;     // "None" as the daily goal, the sharps and flats and the key say it
    const char* accidentalsNone;
    const char* keyNone;
};
const Language kLanguages[] = {
    {"de", "Violinschlüssel", "Drücken Sie GO, um die Übung zu beginnen.", "Prozent richtig: 100%", "Übung", "Ü&bungen",
     "Notensystem", "Ganze Note auf Linie 2 im Notensystem", "Keins", "Keine", "Keine"},
    {"fr", "Clé de sol", "Appuyez sur GO pour commencer l'exercice.", "Réponses justes : 100 %", "Exercice",
     "E&xercices", "Portée", "Ronde sur la ligne 2 de la portée", "Aucun", "Aucune", "Aucune"},
    {"es", "Clave de sol", "Pulse GO para comenzar el ejercicio.", "Porcentaje de aciertos: 100 %", "Ejercicio",
     "&Ejercicios", "Pentagrama", "Redonda en la línea 2 del pentagrama", "Nada", "Ninguna", "Ninguna"},
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.code; }

class InLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { ASSERT_TRUE(InstallTranslations(QString::fromLatin1(GetParam().code))); }
    void TearDown() override { InstallTranslations({}); }
    static QString U(const char* utf8) { return QString::fromUtf8(utf8); }
};

TEST_P(InLanguage, ADrillRunsInTheLanguage) {
    const Language& l = GetParam();
    testing::FakePorts ports;
    ports.s.DrillItems = "3";
    ApplyStartupSettings(ports.s);
    ClefDrill kind(TrebleClefTraits());
    DrillDialog dialog(kind, ClefDialogTemplate(DrillKind::TrebleClef), ports.ctx);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), U(l.trebleClef));
    const auto* status = qobject_cast<QLabel*>(dialog.control(kStatusLine));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), U(l.pressGo));
    dialog.engine().start(1);
    for (int k = 0; k < 3; ++k) dialog.engine().submit(Answer::Slot(dialog.engine().expectedAnswer() - 'A'));
    ASSERT_EQ(ports.prompts.results.size(), 1u);
    EXPECT_EQ(FromProfileText(ports.prompts.results[0].second), U(l.percentLine));
    // The student's own texts stay as they are: the result's message comes
    // from the profile (the shell translates only the untouched defaults).
    EXPECT_EQ(ports.prompts.results[0].message, ports.s.Score[5]);
}

// A test run of other content says so under its result, and its message,
// still one of the untouched defaults, is in the language as ever.
TEST(Languages, AResultWithANoteKeepsTheDefaultMessageTranslated) {
    ASSERT_TRUE(InstallTranslations(QStringLiteral("fr")));
    QtPrompts prompts;
    QString message;
    QTimer::singleShot(0, [&] {
        auto* result = qobject_cast<ResultDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(result, nullptr);
        message = result->messageLine()->accessibleName();
        result->accept();
    });
    prompts.showResultWithNote("Keep Smiling!", PercentLine(0), "Seulement pour l'historique : dièses.");
    InstallTranslations({});
    EXPECT_EQ(message, QStringLiteral("Courage !"));
}

TEST_P(InLanguage, TheOptionsSheetAndTheMenusSpeakIt) {
    const Language& l = GetParam();
    Settings settings;
    testing::ScriptedPrompts prompts;
    auto sheet = MakeOptionsSheet(settings, prompts, {}, {}, PasswordHasher(1));
    OptionsSheetDialog dialog(*sheet);
    dialog.show();
    ASSERT_EQ(dialog.tabs()->count(), 13);
    EXPECT_EQ(dialog.tabs()->tabText(1), U(l.drillPage));
    for (int i = 0; i < dialog.tabs()->count(); ++i) {
        if (i == 4) continue;  // Messages: leaving it checks its texts
        dialog.tabs()->setCurrentIndex(i);
        EXPECT_EQ(dialog.tabs()->currentIndex(), i);
    }
    EXPECT_TRUE(prompts.messages.empty());
    // The help's table of the pages names each tab as the sheet shows it.
    const QString pages = QString::fromUtf8(HelpPageText(QStringLiteral(":/help/options.html")));
    for (int i = 0; i < dialog.tabs()->count(); ++i) {
        const QString tab = dialog.tabs()->tabText(i).remove(QLatin1Char('&'));
        EXPECT_TRUE(pages.contains(QStringLiteral("\">%1</a></td>").arg(tab))) << tab.toStdString();
    }
    // A drop-down list shows the language and answers the rules in English.
    auto* wallpaper = qobject_cast<QComboBox*>(dialog.page(0).find(general_page::kWallpaper));
    ASSERT_NE(wallpaper, nullptr);
    EXPECT_NE(wallpaper->itemText(0), wallpaper->itemData(0).toString());
    EXPECT_EQ(wallpaper->itemData(0).toString(), QStringLiteral("Tonalis Logo"));
    EXPECT_EQ(QString::fromStdString(MenuTextShown(MenuBar()[1].title)), U(l.drillMenu));
    // A menu's key after the tab stays the key.
    EXPECT_TRUE(QString::fromStdString(MenuTextShown("&New...\tCtrl+N")).endsWith(QLatin1String("\tCtrl+N")));
}

// The layouts are binding for English; a translation may not cut a text that
// the English one shows whole: its width hint stays within the control's
// rectangle, or within the English text's own hint where even that is wider.
TEST_P(InLanguage, EveryDialogHoldsItsTexts) {
    const auto textWidths = [](const DialogTemplate& t) {
        QWidget dialog;
        const BuiltDialog built = BuildDialog(&dialog, t);
        std::map<std::size_t, std::pair<int, int>> widths;  // control: hint, rectangle
        for (std::size_t i = 0; i < built.controls.size(); ++i) {
            QWidget* w = built.controls[i].widget;
            const bool text =
                qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w) ||
                (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractButton*>(w)->text().isEmpty());
            if (!text || built.controls[i].row->text.empty()) continue;
            int hint = w->sizeHint().width();
            if (auto* g = qobject_cast<QGroupBox*>(w))  // the title, with room for the frame's corner
                hint = g->fontMetrics().horizontalAdvance(g->title().remove(QLatin1Char('&'))) + 16;
            widths[i] = {hint, w->width()};
        }
        return widths;
    };
    RegisterMoreKinds();  // their dialogs too
    for (const DialogTemplate& t : EveryDialogLayout()) {
        InstallTranslations({});
        const auto english = textWidths(t);
        InstallTranslations(QString::fromLatin1(GetParam().code));
        const auto translated = textWidths(t);
        for (const auto& [i, w] : translated) {
            const int allowed = std::max(w.second, english.at(i).first);
            EXPECT_LE(w.first, allowed) << "dialog " << t.id << " (" << t.caption << "): \"" << t.controls[i].text
                                        << "\" as \""
                                        << LayoutText(t.controls[i].text, t.controls[i].disambiguation).toStdString()
                                        << "\"";
        }
    }
}

// A translated text that widens its control keeps it clear of the controls
// beside it and of the dialog's edge: what is apart in English stays apart
// by a visible gap.
TEST_P(InLanguage, EveryDialogKeepsItsControlsApart) {
    constexpr int kVisible = 3;  // pixels
    const auto rects = [](const DialogTemplate& t) {
        QWidget dialog;
        const BuiltDialog built = BuildDialog(&dialog, t);
        std::vector<QRect> out;  // a group holds its members; it has no neighbours
        for (const BuiltControl& c : built.controls)
            out.push_back(qobject_cast<QGroupBox*>(c.widget) ? QRect() : c.widget->geometry());
        out.emplace_back(dialog.width(), 0, 1, dialog.height());  // its right edge, which keeps its margin
        return out;
    };
    // The gap between two rectangles, -1 where they overlap.
    const auto gap = [](const QRect& a, const QRect& b) {
        const int across = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
        const int down = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
        return std::max(across, down);
    };
    RegisterMoreKinds();
    for (const DialogTemplate& t : EveryDialogLayout()) {
        InstallTranslations({});
        const auto english = rects(t);
        InstallTranslations(QString::fromLatin1(GetParam().code));
        const auto translated = rects(t);
        for (std::size_t a = 0; a < english.size(); ++a)
            for (std::size_t b = a + 1; b < english.size(); ++b) {
                if (english[a].isNull() || english[b].isNull()) continue;
                const int wanted = std::min(gap(english[a], english[b]), kVisible);
                if (wanted <= 0) continue;
                EXPECT_GE(gap(translated[a], translated[b]), wanted)
                    << "dialog " << t.id << " (" << t.caption << "): \"" << t.controls[a].text << "\" and \""
                    << (b < t.controls.size() ? t.controls[b].text : "the edge") << "\"";
            }
    }
}

// What a screen reader says of the drills' pictures and answer buttons: the
// picture's name and the item's place in the language, each describer's
// words translated whole.
TEST_P(InLanguage, ScreenReadersHearTheLanguage) {
    const Language& l = GetParam();
    testing::FakePorts ports;
    ApplyStartupSettings(ports.s);
    ClefDrill kind(TrebleClefTraits());
    DrillDialog dialog(kind, ClefDialogTemplate(DrillKind::TrebleClef), ports.ctx);
    dialog.show();
    ASSERT_NE(dialog.control(kind.pictureId()), nullptr);
    EXPECT_EQ(dialog.control(kind.pictureId())->accessibleName(), U(l.staff));
    EXPECT_EQ(QString::fromStdString(DescribeStep(2, "staff")), U(l.lineTwo));

    Settings s;
    ApplyStartupSettings(s);
    const NoteToKeyboardDrill keyboard;
    const NoteToGuitarDrill chart(GuitarTraits(), DrillKind::NoteToGuitar);
    const std::function<std::string()> describers[] = {
        [] { return DescribeStep(12, "treble staff"); },
        [] { return DescribeStep(-3, "bass staff"); },
        [] { return DescribeStep(9, "staff"); },
        [] { return DescribeStep(30, "staff"); },
        [] { return DescribeKeyDisc(0); },
        [&] { return keyboard.pointingTargets().at(0).place; },
        [&] { return chart.pointingTargets().at(0).place; },
        [] { return DescribeKeySignature(kNoAccidentals, 0); },
        [] { return DescribeKeySignature(kNoAccidentals - 1, 1); },
        [] { return DescribeKeySignature(kNoAccidentals + 3, 2); },
        [&] { return FromProfileText(AccidentalButtonName(kAnswerButtonCount, s)).toStdString(); },
        [&] { return FromProfileText(AccidentalButtonName(2 * kAnswerButtonCount, s)).toStdString(); },
    };
    for (const auto& describe : describers) {
        InstallTranslations({});
        const std::string english = describe();
        InstallTranslations(QString::fromLatin1(l.code));
        EXPECT_NE(describe(), english);
    }
}

// One English "None" in three lists, each in the grammar of what it names.
TEST_P(InLanguage, EachNoneAgreesWithWhatItNames) {
    const Language& l = GetParam();
    const auto shown = [](const DialogTemplate& t, int id, int index) {
        QWidget dialog;
        const BuiltDialog built = BuildDialog(&dialog, t);
        auto* list = qobject_cast<QComboBox*>(built.find(id));
        return list ? list->itemText(index) : QString();
    };
    EXPECT_EQ(shown(GeneralPageTemplate(), general_page::kDailyGoal, 0), U(l.goalNone));
    EXPECT_EQ(shown(ContentPageTemplate({"TrebleClef"}), content_page::kAccidentals, 0), U(l.accidentalsNone));
    EXPECT_EQ(shown(ContentPageTemplate({"TrebleClef"}), content_page::kKey, 7), U(l.keyNone));
}

// The fluency result writes its rates with the language's decimal comma;
// the profile keeps them with a point, as any locale reads them back.
TEST_P(InLanguage, TheFluencyResultWritesRatesAsTheLanguageDoes) {
    const QString text = FromProfileText(CompareFluency({12.5, 90}, FluencyScore{10, 80}, FluencyScore{11.5, 80}));
    for (const char* rate : {"12,5", "10,0", "1,0"}) EXPECT_TRUE(text.contains(QLatin1String(rate))) << rate;
    EXPECT_FALSE(text.contains(QLatin1String("12.5"))) << text.toStdString();
    FluencyTable table;
    InsertFluency(table, 0, {"Ann", 12.5, 90, "2026-05-10"});
    testing::MemoryProfileStore store;
    EXPECT_EQ(SaveFluency(store, DrillKind::TrebleClef, table), "");
    EXPECT_EQ(store.readText(FluencySection(DrillKind::TrebleClef), "PerMinute01", ""), "12.5");
}

INSTANTIATE_TEST_SUITE_P(Shipped, InLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& p) { return std::string(p.param.code); });

// A translated page replaces the English one under its English name, so the
// links between pages hold; a page not translated yet stays English.
TEST(Languages, HelpPagesComeInTheLanguageWhereTranslated) {
    const QString contents = HelpPagePath(HelpRequest::Contents);
    const QString noteNames = QStringLiteral(":/help/options-note-names.html");
    // The style sheet has no translation in any language.
    const QString untranslated = QStringLiteral(":/help/help.css");
    const QByteArray english = HelpPageText(untranslated);
    ASSERT_TRUE(InstallTranslations(QStringLiteral("de")));
    const QString german = QString::fromUtf8(HelpPageText(contents));
    EXPECT_TRUE(german.contains(QString::fromUtf8("Hilfe zu Tonalis Music Drills")));
    EXPECT_TRUE(german.contains(QString::fromUtf8("Übung Violinschlüssel"))) << "the drills' list, in German";
    EXPECT_TRUE(QString::fromUtf8(HelpPageText(noteNames)).contains(QString::fromUtf8("<h2>H und B</h2>")));
    EXPECT_FALSE(english.isEmpty());
    EXPECT_EQ(HelpPageText(untranslated), english);
    InstallTranslations({});
    EXPECT_TRUE(
        QString::fromUtf8(HelpPageText(contents)).contains(QStringLiteral("<h1>Tonalis Music Drills Help</h1>")));
}

// Where a student looks up how to answer, every language tells how to type
// a sharp and a flat.
TEST(Languages, TheAnsweringPageSaysHowToTypeASharpAndAFlat) {
    for (const char* code : {"", "de", "fr", "es"}) {
        InstallTranslations(QString::fromLatin1(code));
        const QString page = QString::fromUtf8(HelpPageText(QStringLiteral(":/help/answering.html")));
        EXPECT_TRUE(page.contains(QStringLiteral("<kbd>Shift</kbd> ")) &&
                    page.contains(QStringLiteral("<kbd>Ctrl</kbd> ")))
            << code;
        EXPECT_TRUE(page.contains(QStringLiteral("options-content.html"))) << code;
    }
    InstallTranslations({});
}

TEST(Languages, TheUsersFirstSpokenLanguageIsChosen) {
    struct Case {
        QStringList ui;
        const char* chosen;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"fr-CA", "en-US"}, "fr"},
        {{"es_ES"}, "es"},
        {{"en-GB", "de-DE"}, ""},
        {{"it-IT", "es-MX"}, "es"},
        {{"pt-BR"}, ""},
        {{}, ""},
        {{"C"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.ui), QString::fromLatin1(c.chosen)) << c.ui.join(',').toStdString();
}

TEST(Languages, EnglishLoadsNothingAndKeepsEveryText) {
    EXPECT_FALSE(InstallTranslations({}));
    EXPECT_FALSE(TranslationsActive());
    EXPECT_EQ(LoadText(kIdsPressGo), "Press GO to begin drill.");
    EXPECT_EQ(LayoutText("Treble Clef"), QStringLiteral("Treble Clef"));
    // A language without a catalogue loads nothing either.
    EXPECT_FALSE(InstallTranslations(QStringLiteral("pt")));
    EXPECT_FALSE(TranslationsActive());
}

TEST(Languages, TextsOfTheUserAndFileNamesAreNeverTranslated) {
    ASSERT_TRUE(InstallTranslations(QStringLiteral("de")));
    // A student's file named after a menu command keeps its name; the pitch
    // recordings keep their file names.
    EXPECT_EQ(FromProfileText(FillArgs(TrLatin1("Messages", "Save changes to %1?"), {"Open"})),
              QString::fromUtf8("Änderungen an Open speichern?"));
    EXPECT_EQ(LoadText(kIdsPianoWave), "PIANO.WAV");
    InstallTranslations({});
}

TEST(Languages, MarkersAreFilledInOnePassInAnyOrder) {
    EXPECT_EQ(FillArgs("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(FillArgs("%1 keeps %2", {"x%2", "y"}), "x%2 keeps y");
    EXPECT_EQ(FillArgs("100%", {}), "100%");
    EXPECT_EQ(FillArgs("%1%", {"95"}), "95%");
    EXPECT_EQ(FillArgs("%3 missing", {"a"}), " missing");
}

}  // namespace
}  // namespace tonalis
