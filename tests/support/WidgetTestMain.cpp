// The main of every test that needs widgets: Qt's offscreen platform, the
// program's fonts, and no window closing that ends the application.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/Fonts.h"

namespace {
// The offscreen platform warns about every maximised or resized window.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("does not support propagateSizeHints"))) return;
    qt_message_output(type, context, text);
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tonalis::InstallFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
