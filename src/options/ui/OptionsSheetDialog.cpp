#include "options/ui/OptionsSheetDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include "options/OptionsLayouts.h"
#include "options/OptionsSheet.h"
#include "options/ui/QtPageControls.h"

namespace tonalis {

namespace {

bool HasAccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return true;
        ++i;  // "&&" is a plain ampersand
    }
    return false;
}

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

}  // namespace

void ConnectLabelBuddies(const BuiltDialog& built) {
    for (std::size_t i = 0; i < built.controls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(built.controls[i].widget);
        if (!label || !HasAccessKey(label->text())) continue;
        for (std::size_t j = i + 1; j < built.controls.size(); ++j) {
            QWidget* next = built.controls[j].widget;
            if (qobject_cast<QLabel*>(next) || qobject_cast<QGroupBox*>(next) || next->focusPolicy() == Qt::NoFocus)
                continue;
            label->setBuddy(next);
            break;
        }
    }
}

struct OptionsSheetDialog::Page {
    DialogTemplate layout;  // the rows the built controls point into
    QWidget* widget = nullptr;
    BuiltDialog built;
    std::unique_ptr<QtPageControls> controls;
};

OptionsSheetDialog::OptionsSheetDialog(OptionsSheet& sheet, QWidget* parent) : QDialog(parent), sheet_(sheet) {
    setWindowTitle(QString::fromLatin1(kOptionsSheetCaption));
    tabs_ = new QTabWidget(this);
    tabs_->setUsesScrollButtons(false);
    for (std::size_t i = 0; i < sheet_.size(); ++i) {
        auto page = std::make_unique<Page>();
        page->layout = sheet_.page(i).layout();
        page->widget = new QWidget;
        page->built = BuildDialog(page->widget, page->layout);
        ConnectLabelBuddies(page->built);
        TitleChecksOverGroupEdges(page->built);
        page->widget->setMinimumSize(page->widget->size());
        page->controls = std::make_unique<QtPageControls>(page->built);
        page->controls->forwardEvents([this, i](int id, ControlEvent event) {
            // Only the page on show can be acted on; anything else is stale.
            if (sheet_.current() == i) sheet_.handle(id, event);
        });
        if (i == 0) setFont(page->widget->font());
        tabs_->addTab(page->widget, QString::fromLatin1(page->layout.caption.c_str()));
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
