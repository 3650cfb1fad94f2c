#include "app/AccessKeyStyle.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "resources/artwork/Artwork.h"

namespace tonalis {

namespace {

// The text as drawn and the index of its access-key letter in it, or -1.
// "&&" is a literal ampersand.
int MnemonicIndex(const QString& text, QString* shown) {
    int index = -1;
    shown->clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&') && index < 0) index = static_cast<int>(shown->size());
        }
        shown->append(text[i]);
    }
    return index;
}

// Qt's own toolbar overflow arrows, the same pictures in the same sizes
// that Qt's common style adds them in, as the build kept them. Qt's way reads
// them from its image files, which first has every image-format plugin
// looked at, and loaded, during start-up. Null when the build kept none: the
// style then answers as it would.
QIcon ToolBarArrows(QStyle::StandardPixmap which) {
    int first = 0;
    switch (which) {
        case QStyle::SP_ToolBarHorizontalExtensionButton: first = 0; break;
        case QStyle::SP_ToolBarVerticalExtensionButton: first = 3; break;
        default: return {};
    }
    QIcon icon;
    for (int n = first; n < first + 3; ++n) {
        const QImage image = art::KeptToolbarArrow(n);
        if (image.isNull()) return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

class AccessKeyStyle final : public QProxyStyle {
public:
    explicit AccessKeyStyle(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut) return altHeld_ ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // The styles built on Qt's common style take these arrows from its
    // files; right to left they are mirrored, which the base style does.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const QString base = baseStyle()->name();
        if (!rtl && (base == QLatin1String("fusion") || base == QLatin1String("windows")))
            if (QIcon arrows = ToolBarArrows(which); !arrows.isNull()) return arrows;
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // Qt shares a semi-transparent span of 96 device pixels or more out to
    // its painting threads, starting them at the first such span. A
    // horizontal toolbar's edge lines are the first in the window, and
    // handing them off costs far more than drawing them (0.5 ms with the
    // threads' start, 0.2 ms after, against a few microseconds). Drawn in
    // strips narrower than that, each pixel once, the frame stays on this
    // thread and comes out the same: its shading runs top to bottom, so no
    // strip changes a colour. The strips reach past the frame's rectangle,
    // as the lines may by a device pixel.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Fusion's shading is what strips leave alone; a clip of the
        // painter's own, never set by the toolbar, is left to the base style.
        const QTransform device = painter ? painter->deviceTransform() : QTransform();
        if (element != CE_ToolBar || !option || !painter || !(option->state & State_Horizontal) ||
            painter->hasClipping() || baseStyle()->name() != QLatin1String("fusion") ||
            device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        constexpr qreal kStrip = 64;  // device pixels
        constexpr qreal kMargin = 4;
        const QRectF area = device.mapRect(QRectF(option->rect)).adjusted(-kMargin, -kMargin, kMargin, kMargin);
        const QTransform logical = device.inverted();
        for (qreal x = std::floor(area.left()); x < area.right(); x += kStrip) {
            painter->save();
            painter->setClipRect(logical.mapRect(QRectF(x, std::floor(area.top()), kStrip, std::ceil(area.height()))));
            QProxyStyle::drawControl(element, option, painter, widget);
            painter->restore();
        }
    }

    // The font's own underline sits on the baseline and touches the foot of
    // B, C, D, E... (an underlined "F" reads as "E"). So the label is drawn
    // without its underline, and the underline is drawn below the lowest ink
    // of the line, a clear device pixel row between them.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        QString shown;
        const int index =
            (flags & Qt::TextShowMnemonic) && !(flags & Qt::TextHideMnemonic) ? MnemonicIndex(text, &shown) : -1;
        const QTransform device = painter->deviceTransform();
        if (index < 0 || shown.contains(QLatin1Char('\n')) || device.type() > QTransform::TxScale) {
            QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
            return;
        }
        const int plainFlags = (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic;
        QProxyStyle::drawItemText(painter, rect, plainFlags, pal, enabled, text, textRole);

        const QFontMetricsF fm(painter->font(), painter->device());
        const QRectF line = painter->boundingRect(QRectF(rect), plainFlags, text);
        const qreal baseline = line.top() + fm.ascent();
        const qreal inkBottom = baseline + std::max<qreal>(fm.tightBoundingRect(shown).bottom(), 0);
        // Device rows: the last one the ink may reach, one clear, then the line.
        const qreal sx = device.m11(), sy = device.m22();
        const qreal top = std::ceil(inkBottom * sy + device.dy()) + std::max<qreal>(1, std::round(sy));
        const qreal thick = std::max<qreal>(1, std::round(fm.lineWidth() * sy));
        const qreal bottomLimit = (rect.bottom() + 1) * sy + device.dy();
        if (top + thick > bottomLimit) return;  // no room below the ink inside the button
        const qreal left = std::round((line.left() + fm.horizontalAdvance(shown.left(index))) * sx + device.dx());
        const qreal right = std::round((line.left() + fm.horizontalAdvance(shown.left(index + 1))) * sx + device.dx());
        if (right <= left) return;
        const QRectF underline((left - device.dx()) / sx, (top - device.dy()) / sy, (right - left) / sx, thick / sy);
        const QBrush brush = textRole != QPalette::NoRole ? pal.brush(textRole) : painter->pen().brush();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(underline, brush);
        painter->restore();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                const auto* key = static_cast<QKeyEvent*>(event);
                // Alt's own press and release; Alt+letter passes as it always did.
                if (key->key() == Qt::Key_Alt) setAltHeld(event->type() == QEvent::KeyPress);
                break;
            }
            // A window left with Alt down (Alt+Tab) never sees the release.
            case QEvent::ApplicationDeactivate: setAltHeld(false); break;
            case QEvent::WindowDeactivate:
                if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) setAltHeld(false);
                break;
            default: break;
        }
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    void setAltHeld(bool held) {
        if (held == altHeld_) return;
        altHeld_ = held;
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible()) w->update();
    }

    bool altHeld_ = false;
};

}  // namespace

void InstallAccessKeyStyle(QApplication& app) {
    auto* style = new AccessKeyStyle(nullptr);
    // Taken by the application, which deletes it with the old one.
    QApplication::setStyle(style);
    app.installEventFilter(style);
}

}  // namespace tonalis
