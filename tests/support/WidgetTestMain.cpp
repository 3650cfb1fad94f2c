// The main of every test that needs widgets: Qt's offscreen platform, the
// program's fonts and style, and no window closing that ends the application.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/AccessKeyStyle.h"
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
    // Runs of the drills under test keep their practice history here, never
    // in the user's own data folder, also when ctest runs without test.sh.
    QTemporaryDir data;
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME") && data.isValid())
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tonalis::InstallFonts();
    tonalis::InstallAccessKeyStyle(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
