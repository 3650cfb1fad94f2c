#include "app/AccessKeyStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QWidget>

namespace tonalis {

namespace {

class AccessKeyStyle final : public QProxyStyle {
public:
    explicit AccessKeyStyle(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut) return altHeld_ ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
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
