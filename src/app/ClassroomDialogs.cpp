/*
 * Shows two modal dialogs: one edits an assignment's values and hands back a changed copy, the
 * other presents a finished class report and lets it be saved or printed. The report's window
 * table and its HTML page both take their cells from RowTexts() and their titles from Headers(),
 * so those two must keep the same column order. A save runs from a path chosen through the prompts
 * to ReplaceFile, and a failed write ends in a message while the window stays open.
 */
#include "app/ClassroomDialogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cerrno>

#include "app/PrintModule.h"
#include "drills/KindTable.h"
#include "history/ProgressView.h"
#include "history/ui/ProgressWindow.h"
#include "resources/Strings.h"
#include "settings/CodePage.h"
#include "settings/Messages.h"
#include "settings/ReplaceFile.h"
#include "settings/Settings.h"

namespace tonalis {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Answers are filed in the report under drill names; this searches the kind table to turn one back
// into a kind. A name no entry has gives nothing, and the report window then leaves that drill out
// of its list.
std::optional<DrillKind> KindOfName(const std::string& name) {
    for (const KindEntry& k : Kinds())
        if (DrillKindName(k.kind) == name) return k.kind;
    return std::nullopt;
}

// The order of the tests matters: a row without attempts stays blank, and an unchecked one says so
// before `altered` is read, so it can't pass for a plain "no".
QString AlteredText(const ReportRow& r) {
    if (r.attempts == 0) return {};
    if (r.unchecked) return QObject::tr("not checked");
    return r.altered ? QObject::tr("altered") : QObject::tr("no");
}

// One cell for each title in Headers(), in the same order. With no attempts the best mark is blank
// rather than "0%", while the attempts cell still shows 0. The date is cut to its first ten
// characters, the length of "2025-03-09"; a shorter or empty one passes through whole.
QStringList RowTexts(const ReportRow& r) {
    return {Q(r.student.empty() ? Tr("Messages", kNoStudentName) : r.student),
            Q(r.assignment),
            r.attempts ? QStringLiteral("%1%").arg(r.bestPercent) : QString(),
            QString::number(r.attempts),
            Q(r.lastDate.substr(0, 10)),
            r.passed ? QObject::tr("yes") : QObject::tr("no"),
            AlteredText(r)};
}

// Built anew on each call, so the titles are translated at that moment. Their number also sets the
// width of the report table.
QStringList Headers() {
    return {QObject::tr("Student"),   QObject::tr("Assignment"), QObject::tr("Best"),   QObject::tr("Attempts"),
            QObject::tr("Last date"), QObject::tr("Passed"),     QObject::tr("Altered")};
}

// The class's answers as the Progress window's map reads them.
ProgressData MissedData(const std::vector<ItemTally>& tallies) {
    ProgressData data;
    for (const ItemTally& t : tallies) data.items.push_back({t.item, t.answers, t.wrong, std::nullopt});
    return data;
}

}  // namespace

// Works on a copy of `initial`, so values the dialog has no control for come back unchanged.
// Cancel, Escape or closing the window returns nothing. The controls belong to the dialog and go
// with it on return.
std::optional<Assignment> RunAssignmentDialog(const Assignment& initial, QWidget* owner) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QObject::tr("Save Assignment"));
    auto* title = new QLineEdit(Q(initial.title), &dialog);
    title->setMaxLength(200);
    auto* drill = new QComboBox(&dialog);
    for (const KindEntry& k : Kinds()) drill->addItem(Q(KindTitle(k)), static_cast<int>(k.kind));
    // findData() gives -1 for a drill that is not in the list; the first one is then offered.
    drill->setCurrentIndex(std::max(0, drill->findData(static_cast<int>(initial.drill))));
    auto* items = new QSpinBox(&dialog);
    // The range goes in before the value, here and below: a spin box cuts a value to its current
    // range, which starts as 0 to 99, so 120 set first would become 99.
    items->setRange(1, kAssignmentMaxItems);
    items->setValue(initial.items);
    auto* time = new QSpinBox(&dialog);
    time->setRange(0, kAssignmentMaxSeconds);
    // Shown in place of the number at the minimum, 0; value() still returns 0, which stands for no
    // limit.
    time->setSpecialValueText(QObject::tr("None"));
    time->setSuffix(QObject::tr(" s"));
    time->setValue(initial.timeLimitSeconds);
    auto* pass = new QSpinBox(&dialog);
    pass->setRange(0, 100);
    pass->setSuffix(QStringLiteral("%"));
    pass->setValue(initial.passPercent);
    auto* hasDue = new QCheckBox(QObject::tr("&Due by"), &dialog);
    auto* due = new QDateEdit(QDate::currentDate().addDays(7), &dialog);
    due->setCalendarPopup(true);
    due->setEnabled(false);
    QObject::connect(hasDue, &QCheckBox::toggled, due, &QWidget::setEnabled);
    auto* attempts = new QSpinBox(&dialog);
    attempts->setRange(0, kAssignmentMaxAttempts);
    attempts->setSpecialValueText(QObject::tr("Any number"));
    attempts->setValue(initial.attempts);

    auto* form = new QFormLayout;
    form->addRow(QObject::tr("&Title:"), title);
    form->addRow(QObject::tr("D&rill:"), drill);
    form->addRow(QObject::tr("&Items:"), items);
    form->addRow(QObject::tr("Time &limit:"), time);
    form->addRow(QObject::tr("&Pass mark:"), pass);
    form->addRow(hasDue, due);
    form->addRow(QObject::tr("&Attempts allowed:"), attempts);
    auto* note = new QLabel(QObject::tr("The drill's sharps and flats, range, chosen notes and key are those set in "
                                        "the options now."),
                            &dialog);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    Assignment a = initial;
    a.title = title->text().trimmed().toStdString();
    // A title of spaces only is empty once trimmed, and the one passed in is kept.
    if (a.title.empty()) a.title = initial.title;
    a.drill = static_cast<DrillKind>(drill->currentData().toInt());
    a.items = items->value();
    a.timeLimitSeconds = time->value();
    a.passPercent = pass->value();
    // An unticked box stores an empty text, whatever date the disabled field shows; a ticked one
    // stores the form "2025-03-09".
    a.due = hasDue->isChecked() ? due->date().toString(Qt::ISODate).toStdString() : std::string();
    a.attempts = attempts->value();
    return a;
}

// Each text is escaped as it goes in, since names, titles and paths come from files and may hold
// "<" or "&". The list of unused files is left out when there are none.
QString ClassReportHtml(const ClassReport& report) {
    // untranslated: markup; its texts are translated where they go in.
    QString html = QStringLiteral("<h2>%1</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(QObject::tr("Class Report").toHtmlEscaped());
    for (const QString& h : Headers()) html += QStringLiteral("<th>%1</th>").arg(h.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const ReportRow& r : report.rows) {
        html += QStringLiteral("<tr>");
        for (const QString& t : RowTexts(r)) html += QStringLiteral("<td>%1</td>").arg(t.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    if (!report.problems.empty()) {
        html += QStringLiteral("<h3>%1</h3><ul>").arg(QObject::tr("Files not used").toHtmlEscaped());
        // Both texts go in with one arg() call: in a chain of two, a path containing "%2" would
        // have the reason put inside it.
        for (const ReportProblem& p : report.problems)
            // untranslated: markup.
            html += QStringLiteral("<li>%1: %2</li>").arg(Q(p.path).toHtmlEscaped(), Q(p.reason).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    return html;
}

// The button handlers hold references to the arguments and to locals here, which works because
// exec() returns only after the window is closed. Nothing in the report is changed.
void RunClassReportDialog(const ClassReport& report, const Settings& settings, FilePrompts& prompts, QWidget* owner,
                          const std::vector<std::string>& printModules) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QObject::tr("Class Report"));
    auto* table = new QTableWidget(static_cast<int>(report.rows.size()), static_cast<int>(Headers().size()), &dialog);
    table->setObjectName(QStringLiteral("reportTable"));
    table->setHorizontalHeaderLabels(Headers());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList texts = RowTexts(report.rows[static_cast<std::size_t>(row)]);
        // The table takes ownership of each item.
        for (int col = 0; col < texts.size(); ++col) table->setItem(row, col, new QTableWidgetItem(texts[col]));
    }
    table->resizeColumnsToContents();

    auto* problems = new QListWidget(&dialog);
    problems->setObjectName(QStringLiteral("reportProblems"));
    for (const ReportProblem& p : report.problems)
        problems->addItem(QStringLiteral("%1: %2").arg(Q(p.path), Q(p.reason)));
    problems->setVisible(!report.problems.empty());
    problems->setMaximumHeight(100);

    // The most missed notes of the drill chosen, on its instrument.
    auto* drills = new QComboBox(&dialog);
    // The title is shown and the stored name rides along as data, because showMap needs that name
    // to find the tallies again.
    for (const auto& [name, tallies] : report.items)
        if (const auto kind = KindOfName(name))
            if (const KindEntry* entry = FindKind(*kind)) drills->addItem(Q(KindTitle(*entry)), Q(name));
    // Starts on the busiest drill, or on the first if that one was not listed. No handler is
    // connected yet, so the first map is drawn by the direct call to showMap() below.
    drills->setCurrentIndex(std::max(0, drills->findData(Q(report.busiestDrill()))));
    auto* map = new InstrumentMap(&dialog);
    // Hides the map unless the chosen name has both a kind and tallies. An empty list ends here
    // too, so the iterator is read only when it points at an entry.
    const auto showMap = [&] {
        const std::string name = drills->currentData().toString().toStdString();
        const auto kind = KindOfName(name);
        const auto it = report.items.find(name);
        map->setVisible(kind && it != report.items.end());
        if (kind && it != report.items.end()) map->show(*kind, MissedData(it->second), settings);
    };
    QObject::connect(drills, &QComboBox::currentIndexChanged, &dialog, showMap);
    showMap();
    // With a single drill there is nothing to choose, but its map still shows.
    drills->setVisible(drills->count() > 1);

    auto* exportCsv = new QPushButton(QObject::tr("&Export CSV..."), &dialog);
    auto* print = new QPushButton(QObject::tr("&Print..."), &dialog);
    auto* pdf = new QPushButton(QObject::tr("Save P&DF..."), &dialog);
    auto* close = new QPushButton(QObject::tr("Close"), &dialog);
    const auto fail = [&](const std::string& path, int error) {
        // Messages come in the profile's code page, as the other file errors;
        // the path and the system's words in UTF-8.
        prompts.message(FillArgs(TrLatin1("Messages", "The report could not be saved to %1:\n%2"),
                                 {Utf8ToLatin1(path), ErrorTextLatin1(error)}),
                        MessageIcon::Stop, MessageButtons::Ok);
    };
    // Returns nothing on Cancel, and the callers then stop without a message. The extension also
    // makes the pattern: "csv" gives "*.csv".
    const auto choose = [&](const char* title, const char* name, const char* filter, const char* ext) {
        FileDialogRequest request;
        request.mode = FileDialogMode::Save;
        request.title = title;
        request.initialName = name;
        request.filters = {{filter, std::string("*.") + ext}};
        request.defaultExtension = ext;
        request.confirmOverwrite = true;
        return prompts.chooseFile(request);
    };
    QObject::connect(exportCsv, &QPushButton::clicked, &dialog, [&] {
        if (const auto path = choose(TONALIS_TEXT("Messages", "Export CSV"), "class-report.csv",
                                     TONALIS_TEXT("Messages", "CSV Files (*.csv)"), "csv"))
            if (const WriteOutcome out = ReplaceFile(*path, ClassReportCsv(report)); !out.ok()) fail(*path, out.error);
    });
    // Shared by Print and Save PDF, so both lay out the same HTML. Not const, because its address
    // is passed on as a plain void pointer.
    auto render = [&](QPagedPaintDevice& printer) {
        QTextDocument doc;
        doc.setHtml(ClassReportHtml(report));
        doc.print(&printer);
        if (map->isVisible() && printer.newPage()) {
            QPainter p(&printer);
            const QImage& image = map->image();
            const QRect page = printer.pageLayout().paintRectPixels(printer.logicalDpiY());
            const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
            p.drawImage(QRect(QPoint(0, 0), size), image);
        }
    };
    // PrintPages takes a plain function and a context pointer, so the lambda captures nothing and
    // gets `render` back from the context. The cast must name the exact type whose address is
    // passed.
    QObject::connect(print, &QPushButton::clicked, &dialog, [&] {
        const auto pages = [](QPagedPaintDevice* printer, void* context) {
            (*static_cast<decltype(render)*>(context))(*printer);
        };
        PrintPages(printModules, &dialog, pages, &render, prompts);
    });
    QObject::connect(pdf, &QPushButton::clicked, &dialog, [&] {
        const auto path = choose(TONALIS_TEXT("Messages", "Save PDF"), "class-report.pdf",
                                 TONALIS_TEXT("Messages", "PDF Files (*.pdf)"), "pdf");
        if (!path) return;
        // Made in memory and written through the checked writer.
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        {
            // The inner block destroys the writer before the buffer is read, so the bytes saved
            // are all it had to write.
            QPdfWriter writer(&bytes);
            writer.setPageSize(QPageSize(QPageSize::A4));
            // Set before painting starts, since the layout is measured in these dots: a sheet 8.27
            // inches wide is about 1240 across, margins included.
            writer.setResolution(150);
            render(writer);
        }
        const QByteArray& data = bytes.data();
        // The length is passed explicitly because PDF data may contain zero bytes, which would end
        // a plain C string early.
        if (const WriteOutcome out =
                ReplaceFile(*path, std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
            !out.ok())
            fail(*path, out.error);
    });
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportCsv);
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&dialog);
    // Spare height is shared two parts to the table and one to the map.
    layout->addWidget(table, 2);
    layout->addWidget(problems);
    layout->addWidget(new QLabel(QObject::tr("The class's most missed notes:"), &dialog));
    layout->addWidget(drills);
    layout->addWidget(map, 1);
    layout->addLayout(buttons);
    dialog.resize(820, 640);
    dialog.exec();
}

}  // namespace tonalis
