#include "scores/ui/ScoreDialogWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

#include "resources/DialogBuilder.h"
#include "scores/ScoreFiles.h"
#include "scores/ScoreLayouts.h"
#include "scores/ScoreTables.h"
#include "settings/ProfileText.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {

// Names are kept as one byte per character (the score file and the profile
// store them so); characters beyond that range are refused as they are typed
// rather than turned into something else on the way out.
class OneByteTextValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (const QChar c : input)
            if (c.unicode() > 0xFF) return Invalid;
        return Acceptable;
    }
};

constexpr Qt::WindowFlags kWithCloseBox =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace

void ShowFieldTexts(const BuiltDialog& built, const FieldTexts& texts) {
    for (const auto& [id, text] : texts.fields) {
        QWidget* w = built.find(id);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Typed names are shown as typed, never read as markup.
            label->setTextFormat(Qt::PlainText);
            label->setText(FromProfileText(text));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(FromProfileText(text));
            edit->setCursorPosition(0);
        }
    }
}

// ---- Name entry -------------------------------------------------------------

int NameEntryTitleWidth() { return TitleBarWidth(QGuiApplication::applicationDisplayName()); }

NameEntryDialog::NameEntryDialog(const std::string& initial, Messages& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      layout_(NameEntryDialogTemplate()),
      prompts_(prompts),
      initial_(initial) {
    setWindowTitle(QString());
    built_ = BuildDialog(this, layout_);
    edit_ = qobject_cast<QLineEdit*>(built_.find(kNameEntryEdit));
    ok_ = qobject_cast<QPushButton*>(built_.find(kScoreOkButton));
    // The title bar shows the program's name: wide enough for it whole beside
    // the window manager's icon and buttons, the box and OK growing with it.
    const int extra = NameEntryTitleWidth() - width();
    if (extra > 0) {
        resize(width() + extra, height());
        edit_->resize(edit_->width() + extra, edit_->height());
        ok_->move(ok_->x() + extra, ok_->y());
    }
    setFixedSize(size());
    edit_->setValidator(new OneByteTextValidator(edit_));
    edit_->setText(FromProfileText(initial));
    edit_->selectAll();
    edit_->setFocus();
    connect(ok_, &QPushButton::clicked, this, &NameEntryDialog::tryAccept);
    // Left unplaced, QDialog centres itself over its owner's window (frame
    // included), or on the screen when it has none.
}

void NameEntryDialog::tryAccept() {
    if (edit_->text().isEmpty()) {
        prompts_.message(kPleaseEnterName, MessageIcon::None, MessageButtons::Ok);
        edit_->setFocus();
        return;
    }
    accept();
}

NameEntry NameEntryDialog::entry() const {
    if (result() == QDialog::Accepted) return {true, ToProfileText(edit_->text())};
    return {false, initial_};
}

// ---- Individual Score Statistics ------------------------------------------

ScoreStatisticsDialog::ScoreStatisticsDialog(const FieldTexts& texts, QWidget* parent)
    : QDialog(parent, kWithCloseBox), layout_(StatisticsDialogTemplate()) {
    built_ = BuildDialog(this, layout_);
    setFixedSize(size());
    setWindowTitle(texts.caption.empty() ? LayoutText(layout_.caption) : FromProfileText(texts.caption));
    ShowFieldTexts(built_, texts);
    if (auto* ok = qobject_cast<QPushButton*>(built_.find(kScoreOkButton))) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        ok->setFocus();
    }
}

// ---- Top Ten Scores ---------------------------------------------------------

TopTenPage::TopTenPage(const FieldTexts& texts, QWidget* parent) : QWidget(parent), layout_(TopTenPageTemplate()) {
    built_ = BuildDialog(this, layout_);
    setFixedSize(size());
    ShowFieldTexts(built_, texts);
}

namespace {

class NarrowTabs final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return std::min(10, QProxyStyle::pixelMetric(metric, option, widget));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // Access keys are underlined as the program's own style says.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut) return QApplication::style()->styleHint(hint, option, widget, returnData);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

TopTenSheet::TopTenSheet(const std::vector<FieldTexts>& pages, QWidget* parent) : QDialog(parent, kWithCloseBox) {
    setWindowTitle(LayoutText(std::string(kTopTenSheetCaption)));
    // The sheet's tabs and buttons use the pages' font and dialog units.
    const DialogTemplate pageLayout = TopTenPageTemplate();
    const QFont font = TemplateFont(pageLayout);
    setFont(font);
    const QSize base = DialogBaseUnits(font);
    const QRect margin = DialogUnitsToPixels(QRect(0, 0, 7, 7), base);
    const QSize button = DialogUnitsToPixels(QRect(0, 0, 50, 14), base).size();
    const int gap = DialogUnitsToPixels(QRect(0, 0, 6, 0), base).width();

    tabs_ = new QTabWidget(this);
    tabs_->setElideMode(Qt::ElideNone);
    tabs_->setUsesScrollButtons(true);
    for (const FieldTexts& p : pages) {
        // The row of tabs is wider than a page: each page sits in the middle.
        auto* pane = new QWidget;
        auto* centred = new QHBoxLayout(pane);
        centred->setContentsMargins(0, 0, 0, 0);
        pages_.push_back(new TopTenPage(p));
        centred->addWidget(pages_.back(), 0, Qt::AlignHCenter | Qt::AlignTop);
        tabs_->addTab(pane, FromProfileText(p.caption).left(kTopTenTabCaptionRoom));
    }
    // Twelve captions in one row within a 1024-pixel screen: a little less
    // room beside each, and the sheet as wide as the row, none behind a
    // scroll button.
    auto* narrow = new NarrowTabs;
    narrow->setParent(this);
    tabs_->tabBar()->setStyle(narrow);
    tabs_->setMinimumWidth(tabs_->tabBar()->sizeHint().width() + 4);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("id1"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("id2"));
    for (QPushButton* b : {ok_, cancel_}) b->setFixedSize(button);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(gap);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
    top->setSpacing(margin.height());
    top->addWidget(tabs_);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
    CycleTabsByKeys(this, tabs_);
    ok_->setFocus();
    adjustSize();
}

TopTenPage* TopTenSheet::page(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace tonalis
