#include "resources/DialogBuilder.h"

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
#include <QTabWidget>
#include <cmath>

#include "resources/Canvas.h"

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

}  // namespace

QString LayoutText(const std::string& text) {
    if (text.empty()) return {};
    return QCoreApplication::translate("Layouts", text.c_str());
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
        const QString text = row.kind == ControlKind::DropDownList ? QString() : LayoutText(row.text);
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
                        c->addItem(LayoutText(item.toStdString()), item);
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
