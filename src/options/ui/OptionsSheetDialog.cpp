#include "options/ui/OptionsSheetDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "options/OptionsLayouts.h"
#include "options/OptionsSheet.h"
#include "options/ui/QtPageControls.h"
#include "resources/DialogBuilder.h"

namespace tonalis {

namespace {

// The gap between a check box's or radio button's mark and its words, as
// near as the layouts were drawn for.
class NarrowLabelSpacing final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
            return std::min(3, QProxyStyle::pixelMetric(metric, option, widget));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // Access keys are underlined as the program's own style says.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut) return QApplication::style()->styleHint(hint, option, widget, returnData);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A check box laid over a group box's top edge is that group's title: it
// paints its own ground so the frame's line does not run through its text.
void TitleChecksOverGroupEdges(const BuiltDialog& built) {
    for (const BuiltControl& g : built.controls) {
        auto* group = qobject_cast<QGroupBox*>(g.widget);
        if (!group) continue;
        const QRect edge(group->x(), group->y(), group->width(), group->fontMetrics().height());
        for (const BuiltControl& c : built.controls) {
            auto* box = qobject_cast<QCheckBox*>(c.widget);
            if (!box || !box->geometry().intersects(edge)) continue;
            box->setAutoFillBackground(true);
            box->resize(std::min(box->width(), box->sizeHint().width()), box->height());
            box->raise();
        }
    }
}

// Static texts tall enough for two lines wrap at word breaks, as dialog
// statics do.
void WrapTallTexts(const BuiltDialog& built) {
    for (const BuiltControl& c : built.controls) {
        auto* label = qobject_cast<QLabel*>(c.widget);
        if (label && label->height() >= 2 * label->fontMetrics().height() - 2) label->setWordWrap(true);
    }
}

// This system's fonts run a little wider than the ones the layouts were
// measured in. A check box, radio button or one-line text too narrow for its
// words grows to the right into free room: not past the next control beside
// it, the group box it sits in, or the page's edge.
void WidenClippedTexts(const BuiltDialog& built, QWidget* page) {
    constexpr int kGap = 2;
    for (const BuiltControl& c : built.controls) {
        QWidget* w = c.widget;
        auto* label = qobject_cast<QLabel*>(w);
        if (!(qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || (label && !label->wordWrap()))) continue;
        const int wanted = w->sizeHint().width();
        if (wanted <= w->width()) continue;
        const QRect r = w->geometry();
        int limit = page->width() - kGap;
        for (const BuiltControl& o : built.controls) {
            if (o.widget == w) continue;
            const QRect other = o.widget->geometry();
            if (qobject_cast<QGroupBox*>(o.widget) && other.contains(r)) {
                limit = std::min(limit, other.right() - kGap);  // inside its frame
            } else if (other.left() > r.left() && other.top() <= r.bottom() && other.bottom() >= r.top()) {
                limit = std::min(limit, other.left() - kGap);
            }
        }
        if (limit > r.right()) w->resize(std::min(wanted, limit - r.left() + 1), r.height());
    }
}

}  // namespace

struct OptionsSheetDialog::Page {
    DialogTemplate layout;  // the rows the built controls point into
    QWidget* widget = nullptr;
    BuiltDialog built;
    std::unique_ptr<QtPageControls> controls;
};

OptionsSheetDialog::OptionsSheetDialog(OptionsSheet& sheet, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      sheet_(sheet) {
    setWindowTitle(LayoutText(kOptionsSheetCaption));
    tabs_ = new QTabWidget(this);
    // Made after the tab widget, so deleted after the pages that use it.
    auto* boxes = new NarrowLabelSpacing;
    boxes->setParent(this);
    tabs_->setUsesScrollButtons(false);
    for (std::size_t i = 0; i < sheet_.size(); ++i) {
        auto page = std::make_unique<Page>();
        page->layout = sheet_.page(i).layout();
        page->widget = new QWidget;
        page->built = BuildDialog(page->widget, page->layout);
        for (const BuiltControl& c : page->built.controls)
            if (qobject_cast<QCheckBox*>(c.widget) || qobject_cast<QRadioButton*>(c.widget)) c.widget->setStyle(boxes);
        WrapTallTexts(page->built);
        WidenClippedTexts(page->built, page->widget);
        TitleChecksOverGroupEdges(page->built);
        page->widget->setFixedSize(page->widget->size());
        // The tabs need more width than a page: the page sits in the
        // middle of the wider pane.
        auto* pane = new QWidget;
        // In the dialog's own colour, as the check boxes that title group
        // boxes fill their ground with.
        pane->setAutoFillBackground(true);
        auto* centred = new QHBoxLayout(pane);
        centred->setContentsMargins(0, 0, 0, 0);
        centred->addWidget(page->widget, 0, Qt::AlignHCenter | Qt::AlignTop);
        page->controls = std::make_unique<QtPageControls>(page->built);
        page->controls->forwardEvents([this, i](int id, ControlEvent event) {
            // Only the page on show can be acted on; anything else is stale.
            if (sheet_.current() == i) sheet_.handle(id, event);
        });
        if (i == 0) setFont(page->widget->font());
        tabs_->addTab(pane, LayoutText(page->layout.caption));
        sheet_.attach(i, *page->controls);
        pages_.push_back(std::move(page));
    }

    ok_ = new QPushButton(tr("OK"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    ok_->setDefault(true);
    const QSize button = DialogUnitsToPixels(QRect(0, 0, 50, 14), DialogBaseUnits(font())).size();
    for (QPushButton* b : {ok_, cancel_}) b->setMinimumSize(button);
    connect(ok_, &QPushButton::clicked, this, &OptionsSheetDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &OptionsSheetDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    sheet_.start();
    tabs_->setCurrentIndex(static_cast<int>(sheet_.current()));
    connect(tabs_, &QTabWidget::currentChanged, this, &OptionsSheetDialog::tabChanged);
    CycleTabsByKeys(this, tabs_);
    // The pages that show something live (the microphone's meter) are told
    // about twenty times a second.
    ticks_ = new QTimer(this);
    ticks_->setInterval(50);
    connect(ticks_, &QTimer::timeout, this, [this] { sheet_.tick(); });
    ticks_->start();
}

OptionsSheetDialog::~OptionsSheetDialog() = default;

const BuiltDialog& OptionsSheetDialog::page(std::size_t index) const { return pages_.at(index)->built; }

QWidget* OptionsSheetDialog::pageWidget(std::size_t index) const { return pages_.at(index)->widget; }

void OptionsSheetDialog::tabChanged(int index) {
    if (syncing_ || index < 0) return;
    const auto from = static_cast<int>(sheet_.current());
    if (index == from) return;
    QScopedValueRollback guard(syncing_, true);
    // The tab bar has already moved. Put the page being left back on show
    // while it decides, so any warning it gives is seen over it, then move
    // on only if it lets go.
    tabs_->setCurrentIndex(from);
    if (sheet_.select(static_cast<std::size_t>(index))) tabs_->setCurrentIndex(index);
}

void OptionsSheetDialog::accept() {
    if (sheet_.accept()) QDialog::accept();
}

}  // namespace tonalis
