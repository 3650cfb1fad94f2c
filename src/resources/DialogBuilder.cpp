#include "resources/DialogBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "resources/Canvas.h"
#include "settings/Translate.h"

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

// The width a control's text needs; 0 for a control without text.
int TextWidth(QWidget* w) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return 0;
        // The title with room for the frame's corner on each side.
        return g->fontMetrics().horizontalAdvance(QString(g->title()).remove(QLatin1Char('&'))) + 16;
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty()) return 0;
        // The button's hint less the least width some styles give any
        // button with a text, which the layouts do not keep to: the style
        // is asked for the frame around the text alone.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.features = QStyleOptionButton::None;
        if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        const QSize text = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
        opt.rect.setSize(text);
        return b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, text, b).width();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().isEmpty() ? 0 : b->sizeHint().width();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().isEmpty() ? 0 : l->sizeHint().width();
    if (qobject_cast<QComboBox*>(w)) return w->sizeHint().width();
    return 0;
}

// The gap between two rectangles, across or down; -1 where they overlap.
int GapBetween(const QRect& a, const QRect& b) {
    const int across = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int down = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return std::max(across, down);
}

// The layouts are made for the English texts. A translated text that its
// control cannot hold widens the control into the free room beside it, to
// the right and else to the left, within its group and the dialog, keeping
// the gap the layout leaves to its neighbours and the dialog's edge (up to
// `keep` pixels). Where its row has no such room, the controls after it in
// the row move right, the dialog widening to keep its margin. Only where
// neither can be done does the control take the whole gap; a group widens
// the same way when its member needs it.
void GrowToTexts(QWidget* dialog, const BuiltDialog& built, int keep) {
    std::vector<QWidget*> all;
    for (const BuiltControl& c : built.controls) all.push_back(c.widget);
    const auto groupOf = [&](QWidget* w) -> QWidget* {
        for (QWidget* g : all)
            if (g != w && qobject_cast<QGroupBox*>(g) && g->geometry().contains(w->geometry().center())) return g;
        return nullptr;
    };
    const auto room = [&](QWidget* w) {
        QWidget* group = groupOf(w);
        return group ? group->geometry().adjusted(4, 0, -4, 0) : QRect(QPoint(0, 0), dialog->size());
    };
    // Whether `r` may be taken by `w`: inside its container, and clear of
    // every control but itself, its group, (for a group) its members and
    // `moving`; with `gaps`, as far from each as `w` is now, up to `keep`.
    const auto free = [&](QWidget* w, const QRect& r, bool gaps, const std::vector<QWidget*>& moving = {}) {
        QWidget* group = groupOf(w);
        const QRect g = w->geometry();
        const QRect in = room(w);
        const auto kept = [&](int now) { return gaps ? std::clamp(now, 0, keep) : 0; };
        if (r.left() - in.left() < kept(g.left() - in.left()) || in.right() - r.right() < kept(in.right() - g.right()))
            return false;
        for (QWidget* o : all) {
            if (o == w || o == group || std::find(moving.begin(), moving.end(), o) != moving.end()) continue;
            if (qobject_cast<QGroupBox*>(w) && g.contains(o->geometry().center())) continue;
            if (qobject_cast<QGroupBox*>(o) && o->geometry().contains(r)) continue;
            if (GapBetween(r, o->geometry()) < kept(GapBetween(g, o->geometry()))) return false;
        }
        return true;
    };
    const auto widen = [&](QWidget* w, int extra, bool gaps) {
        const QRect g = w->geometry();
        for (const QRect& r : {g.adjusted(0, 0, extra, 0), g.adjusted(-extra, 0, 0, 0)})
            if (free(w, r, gaps)) {
                w->setGeometry(r);
                return true;
            }
        return false;
    };
    // Widens `w` by moving the controls after it in its row right, and the
    // dialog's edge after them; for a control of the dialog, not of a group.
    const auto push = [&](QWidget* w, int extra) {
        if (groupOf(w) || qobject_cast<QGroupBox*>(w)) return false;
        const QRect g = w->geometry();
        std::vector<QWidget*> row;
        int end = g.right();
        for (QWidget* o : all) {
            const QRect r = o->geometry();
            if (o == w || qobject_cast<QGroupBox*>(o) || groupOf(o) || r.left() <= g.right() || r.top() > g.bottom() ||
                r.bottom() < g.top())
                continue;
            row.push_back(o);
            end = std::max(end, r.right());
        }
        const int margin = std::clamp(dialog->width() - 1 - end, 0, keep);
        const int wider = std::max(0, end + extra + margin + 1 - dialog->width());
        dialog->resize(dialog->width() + wider, dialog->height());
        bool clear = true;
        for (QWidget* o : row) clear = clear && free(o, o->geometry().translated(extra, 0), true, row);
        const QRect grown = g.adjusted(0, 0, extra, 0);
        clear = clear && free(w, grown, true, row);
        if (!clear) {
            dialog->resize(dialog->width() - wider, dialog->height());
            return false;
        }
        for (QWidget* o : row) o->move(o->x() + extra, o->y());
        w->setGeometry(grown);
        return true;
    };
    const auto grow = [&](QWidget* w, int need) {
        const int extra = need - w->width();
        return extra <= 0 || widen(w, extra, true) || push(w, extra) || widen(w, extra, false);
    };
    for (QWidget* w : all) {
        const int need = TextWidth(w);
        if (need <= w->width() || grow(w, need)) continue;
        // Its group may make room first.
        if (QWidget* group = groupOf(w)) {
            // Enough for the member's whole text and the group's inner margin.
            const int more = std::max(need - w->width(), w->x() + need + 4 - (group->x() + group->width()));
            if (grow(group, group->width() + more)) grow(w, need);
        }
    }
}

}  // namespace

QString LayoutText(const std::string& text, const char* disambiguation) {
    if (text.empty()) return {};
    return QCoreApplication::translate("Layouts", text.c_str(), disambiguation);
}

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

QSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics fm(font);
    // Average width of the 52 letters, rounded, as dialog units are defined.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int x = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    return {std::max(1, x), std::max(1, fm.height())};
}

QRect DialogUnitsToPixels(const QRect& du, QSize base) {
    auto mx = [&](int v) { return (v * base.width() + 2) / 4; };
    auto my = [&](int v) { return (v * base.height() + 4) / 8; };
    const int left = mx(du.x()), top = my(du.y());
    return QRect(left, top, mx(du.x() + du.width()) - left, my(du.y() + du.height()) - top);
}

QFont TemplateFont(const DialogTemplate& t) {
    QFont f(QString::fromStdString(t.fontFace));
    f.setPointSize(t.fontPoints);
    return f;
}

QRect ScaleRect(const QRect& r, double fx, double fy) {
    auto round = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    const int left = round(r.left() * fx);
    const int top = round(r.top() * fy);
    const int right = round((r.left() + r.width()) * fx);
    const int bottom = round((r.top() + r.height()) * fy);
    return QRect(left, top, right - left, bottom - top);
}

BuiltDialog BuildDialog(QWidget* dialog, const DialogTemplate& t) {
    BuiltDialog built;
    const QFont font = TemplateFont(t);
    const QSize base = DialogBaseUnits(font);
    dialog->setFont(font);
    QButtonGroup* radios = nullptr;  // the group the current run of radio rows joins
    for (const ControlRow& row : t.controls) {
        QWidget* w = nullptr;
        const QString text =
            row.kind == ControlKind::DropDownList ? QString() : LayoutText(row.text, row.disambiguation);
        if (row.kind != ControlKind::RadioButton) radios = nullptr;
        auto edit = [&](Qt::Alignment align, QLineEdit::EchoMode echo) {
            auto* e = new QLineEdit(dialog);
            e->setAlignment(align);
            e->setEchoMode(echo);
            if (row.maxLength > 0) e->setMaxLength(row.maxLength);
            return e;
        };
        switch (row.kind) {
            case ControlKind::LeftLabel:
            case ControlKind::RightLabel: {
                auto* l = new QLabel(text, dialog);
                l->setAlignment((row.kind == ControlKind::LeftLabel ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
                w = l;
                break;
            }
            case ControlKind::Edit: w = edit(Qt::AlignLeft, QLineEdit::Normal); break;
            case ControlKind::CentredEdit: w = edit(Qt::AlignHCenter, QLineEdit::Normal); break;
            case ControlKind::PasswordEdit: w = edit(Qt::AlignLeft, QLineEdit::Password); break;
            case ControlKind::CheckBox: w = new QCheckBox(text, dialog); break;
            case ControlKind::RadioButton: {
                auto* r = new QRadioButton(text, dialog);
                if (!radios) {
                    radios = new QButtonGroup(dialog);
                    radios->setExclusive(true);
                }
                radios->addButton(r);
                w = r;
                break;
            }
            case ControlKind::GroupBox: w = new QGroupBox(text, dialog); break;
            case ControlKind::DropDownList: {
                auto* c = new QComboBox(dialog);
                // Each item shows in the user's language and keeps its English
                // text as its data, which the pages' rules read and set.
                if (!row.text.empty())
                    for (const QString& item : QString::fromStdString(row.text).split(QLatin1Char('\n')))
                        c->addItem(LayoutText(item.toStdString(), row.disambiguation), item);
                w = c;
                break;
            }
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton:
            case ControlKind::IconButton:
            case ControlKind::DefaultIconButton: {
                auto* b = new QPushButton(dialog);
                const bool icon = row.kind == ControlKind::IconButton || row.kind == ControlKind::DefaultIconButton;
                if (icon)
                    b->setAccessibleName(text);
                else
                    b->setText(text);
                b->setDefault(row.kind == ControlKind::DefaultPushButton || row.kind == ControlKind::DefaultIconButton);
                w = b;
                break;
            }
            case ControlKind::Label: {
                auto* l = new QLabel(text, dialog);
                l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                w = l;
                break;
            }
            case ControlKind::ReadOnlyEdit: {
                auto* e = new QLineEdit(dialog);
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
                w = e;
                break;
            }
            case ControlKind::LevelMeter: {
                auto* bar = new QProgressBar(dialog);
                bar->setRange(0, 100);
                bar->setValue(0);
                bar->setTextVisible(false);
                w = bar;
                break;
            }
            case ControlKind::EtchedFrame:
            case ControlKind::PaintedStatic: w = new CanvasWidget(dialog); break;
            case ControlKind::PaintedEdit: {
                auto* c = new CanvasWidget(dialog);
                c->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                c->setLineWidth(2);
                w = c;
                break;
            }
        }
        QRect r = DialogUnitsToPixels(QRect(row.x, row.y, row.width, row.height), base);
        // A drop-down list's height in the layout includes its open list.
        if (row.kind == ControlKind::DropDownList) r.setHeight(std::min(r.height(), w->sizeHint().height()));
        w->setGeometry(r);
        if (row.id != kStaticId) {
            w->setObjectName(QStringLiteral("id%1").arg(row.id));
            built.byId[row.id] = w;
        }
        built.controls.push_back({&row, w});
    }
    dialog->resize(DialogUnitsToPixels(QRect(0, 0, t.width, t.height), base).size());
    // The gap kept is the layouts' own between neighbouring buttons.
    if (TranslationsActive()) GrowToTexts(dialog, built, DialogUnitsToPixels(QRect(0, 0, 4, 0), base).width());
    ConnectLabelBuddies(built);
    return built;
}

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    // The icon and three buttons of a title bar, and its margins.
    constexpr int kTitleBarRoom = 160;
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

void CycleTabsByKeys(QWidget* window, QTabWidget* tabs) {
    auto step = [tabs](int by) {
        const int count = tabs->count();
        if (count > 0) tabs->setCurrentIndex(((tabs->currentIndex() + by) % count + count) % count);
    };
    const struct {
        QKeyCombination keys;
        int by;
    } bindings[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        // Shift turns Tab into Backtab on most keyboards.
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
    };
    for (const auto& b : bindings) {
        auto* shortcut = new QShortcut(QKeySequence(b.keys), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, tabs, [step, by = b.by] { step(by); });
    }
}

}  // namespace tonalis
