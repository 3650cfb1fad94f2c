/*
 * Lets the options pages read and write real widgets by control id. The accessors look the id up
 * through widget() and act by the widget's class; an id or class they cannot use gives an empty
 * answer or no change. setText and setPath both write through show(), and setPath also keeps the
 * original bytes, which path() returns while the shown text is the same. The constructor collects
 * the typing limits: show() may raise an edit's limit for a long value, and a textEdited handler
 * lowers it again.
 */
#include "options/ui/QtPageControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "resources/artwork/Artwork.h"
#include "settings/ProfileText.h"
#include "settings/QtProfileStore.h"

namespace tonalis {

namespace {

// The room inside a button's frame.
QSize ButtonContents(QPushButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    // initFrom fills in only the general widget state, so the default flag is added by hand; a
    // style may draw a different frame for a default button.
    opt.features = b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).size();
}

}  // namespace

QtPageControls::QtPageControls(const BuiltDialog& built) : built_(built) {
    for (const BuiltControl& c : built_.controls) {
        auto* e = qobject_cast<QLineEdit*>(c.widget);
        if (!e || c.row->id == kStaticId || c.row->maxLength <= 0) continue;
        const int limit = c.row->maxLength;
        limits_[c.row->id] = limit;
        // Back to the layout's limit once an over-long text has been cut down.
        QObject::connect(e, &QLineEdit::textEdited, e, [e, limit](const QString& text) {
            // With a limit of 8 and a 12-character value set by the program, deleting two
            // characters lowers the maximum to 10; from 8 characters down it stays at 8.
            const int wanted = std::max(limit, static_cast<int>(text.size()));
            if (e->maxLength() != wanted) e->setMaxLength(wanted);
        });
    }
}

// Connects only to signals Qt emits for user actions: activated, clicked and textEdited stay
// silent when the program sets an index, a check state or a text. Each widget is also the context
// of its connection, so the connection ends with it. A second call would add a second set of
// connections.
void QtPageControls::forwardEvents(std::function<void(int, ControlEvent)> sink) {
    for (const BuiltControl& c : built_.controls) {
        const int id = c.row->id;
        if (id == kStaticId) continue;
        if (auto* combo = qobject_cast<QComboBox*>(c.widget)) {
            QObject::connect(combo, &QComboBox::activated, combo,
                             [sink, id](int) { sink(id, ControlEvent::Selected); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [sink, id] { sink(id, ControlEvent::Clicked); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(c.widget)) {
            QObject::connect(edit, &QLineEdit::textEdited, edit, [sink, id] { sink(id, ControlEvent::Edited); });
        }
    }
}

QWidget* QtPageControls::widget(int id) const { return id == kStaticId ? nullptr : built_.find(id); }

bool QtPageControls::checked(int id) const {
    auto* b = qobject_cast<QAbstractButton*>(widget(id));
    // A plain push button is not checkable and so reads as unchecked.
    return b && b->isCheckable() && b->isChecked();
}

void QtPageControls::setChecked(int id, bool on) {
    auto* b = qobject_cast<QAbstractButton*>(widget(id));
    if (!b || !b->isCheckable() || b->isChecked() == on) return;
    if (on) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to lose its checked button; the page's
    // rules may still want none (a value no radio stands for).
    QButtonGroup* group = b->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = b->autoExclusive();
    // Both kinds of exclusivity are lifted for this one change and then put back as they were, so
    // the next radio button chosen unchecks the others again.
    if (groupExclusive) group->setExclusive(false);
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

std::string QtPageControls::text(int id) const {
    QWidget* w = widget(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return ToProfileText(e->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return ToProfileText(l->text());
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An item of the layout answers with its English text, whatever the language shown.
        const QVariant english = c->currentData();
        return ToProfileText(english.isValid() ? english.toString() : c->currentText());
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return ToProfileText(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return ToProfileText(g->title());
    return {};
}

void QtPageControls::setText(int id, const std::string& text) {
    // Forgets any path set before; otherwise path() could return its old bytes if the new text
    // happened to look the same.
    shownPaths_.erase(id);
    show(id, FromProfileText(text));
}

std::string QtPageControls::path(int id) const {
    QWidget* w = widget(id);
    QString shown;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        shown = e->text();
    else if (auto* l = qobject_cast<QLabel*>(w))
        shown = l->text();
    else
        return text(id);
    // Left as it was shown, a path gives back its own bytes, even those the
    // file system's encoding cannot spell as characters.
    const auto given = shownPaths_.find(id);
    // The texts are compared, not the edit history: a path that is changed and then typed back
    // exactly also returns its original bytes.
    if (given != shownPaths_.end() && given->second.second == shown) return given->second.first;
    return PathToProfile(shown);
}

void QtPageControls::setPath(int id, const std::string& bytes) {
    const QString shown = PathFromProfile(bytes);
    show(id, shown);
    shownPaths_[id] = {bytes, shown};
}

void QtPageControls::show(int id, const QString& t) {
    QWidget* w = widget(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const auto limit = limits_.find(id);
        // Raised before setText, which would otherwise cut the text: with a limit of 8, a
        // 12-character value sets the maximum to 12. Edits without a limit in the layout get
        // 32767.
        e->setMaxLength(limit == limits_.end() ? 32767 : std::max(limit->second, static_cast<int>(t.size())));
        e->setText(t);
        // Show the start of a long text, as a freshly filled edit does.
        e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // File names and messages are shown as they are, never as markup.
        l->setTextFormat(Qt::PlainText);
        l->setText(t);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Both the shown text and the English data are compared, so a stored English value finds
        // its item in any language. An empty text matches the first item.
        for (int k = 0; k < c->count(); ++k)
            if (c->itemText(k).startsWith(t, Qt::CaseInsensitive) ||
                c->itemData(k).toString().startsWith(t, Qt::CaseInsensitive)) {
                c->setCurrentIndex(k);
                return;
            }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(t);
    }
}

int QtPageControls::selection(int id) const {
    auto* c = qobject_cast<QComboBox*>(widget(id));
    return c ? c->currentIndex() : -1;
}

void QtPageControls::select(int id, int index) {
    auto* c = qobject_cast<QComboBox*>(widget(id));
    if (!c) return;
    // An index outside the list clears the selection instead of leaving the old one.
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}

bool QtPageControls::enabled(int id) const {
    QWidget* w = widget(id);
    // isEnabled() would also be false while a parent is disabled; this attribute is set only when
    // the widget itself was disabled.
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

void QtPageControls::setEnabled(int id, bool on) {
    if (QWidget* w = widget(id)) w->setEnabled(on);
}

void QtPageControls::focus(int id) {
    QWidget* w = widget(id);
    if (!w) return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

void QtPageControls::setLevel(int id, int percent) {
    // Clamped because a progress bar ignores values outside its range and would keep showing the
    // old level.
    if (auto* bar = qobject_cast<QProgressBar*>(widget(id))) bar->setValue(std::clamp(percent, 0, 100));
}

void QtPageControls::setBitmap(int id, int bitmapId) {
    auto* b = qobject_cast<QPushButton*>(widget(id));
    if (!b) return;
    const QSize size = art::DrillBitmapSize(bitmapId);
    if (!size.isValid()) {
        b->setIcon(QIcon());
        return;
    }
    QIcon icon(QPixmap::fromImage(art::DrillBitmap(bitmapId)));
    const qreal dpr = b->devicePixelRatioF();
    // On a high-density screen the icon also gets a picture drawn for that pixel ratio, so it need
    // not be scaled up.
    if (dpr > 1) icon.addPixmap(QPixmap::fromImage(art::DrillBitmap(bitmapId, dpr)));
    // The picture stands in for the caption, which stays the button's name.
    if (!b->text().isEmpty()) {
        // Must come before the text is cleared. On later calls the text is already empty, so the
        // name is kept.
        if (b->accessibleName().isEmpty()) b->setAccessibleName(b->text());
        b->setText(QString());
    }
    b->setIcon(icon);
    const QSize room = ButtonContents(b);
    // Only ever shrinks: a 48 x 32 picture in a 24 x 24 room becomes 24 x 16, while one that fits
    // keeps its size.
    b->setIconSize(
        size.width() <= room.width() && size.height() <= room.height() ? size : size.scaled(room, Qt::KeepAspectRatio));
}

}  // namespace tonalis
