#include "resources/DialogBuilder.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "drill/ui/Canvas.h"

namespace tonalis {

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
    for (const ControlRow& row : t.controls) {
        QWidget* w = nullptr;
        const QString text = QString::fromStdString(row.text);
        switch (row.kind) {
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
                b->setDefault(row.kind == ControlKind::DefaultPushButton ||
                              row.kind == ControlKind::DefaultIconButton);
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
            case ControlKind::EtchedFrame:
            case ControlKind::PaintedStatic:
                w = new CanvasWidget(dialog);
                break;
            case ControlKind::PaintedEdit: {
                auto* c = new CanvasWidget(dialog);
                c->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                c->setLineWidth(2);
                w = c;
                break;
            }
        }
        w->setGeometry(DialogUnitsToPixels(QRect(row.x, row.y, row.width, row.height), base));
        if (row.id != kStaticId) {
            w->setObjectName(QStringLiteral("id%1").arg(row.id));
            built.byId[row.id] = w;
        }
        built.controls.push_back({&row, w});
    }
    dialog->resize(DialogUnitsToPixels(QRect(0, 0, t.width, t.height), base).size());
    return built;
}

}  // namespace tonalis
