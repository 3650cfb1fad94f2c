/*
 * Runs real Qt windows under the startup probe and checks what reaches standard output. The
 * variable is set before the probe is installed, the window is shown after, and the event loop
 * runs until the probe ends it. Output is captured at the file descriptor, so the capture must be
 * finished before a check may print its failure. Other cases cover an unset variable, a null
 * window and the reading of the settle time.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "app/StartupProbe.h"

namespace tonalis {
namespace {

// What the process writes to its standard output while this lives.
class StdoutCapture {
public:
    // The members are initialized in declaration order, so the real output is duplicated before
    // dup2 replaces it. The flush sends text already buffered to the old target, not into the
    // capture.
    StdoutCapture() : file_(std::tmpfile()), saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        dup2(fileno(file_), STDOUT_FILENO);
    }
    ~StdoutCapture() {
        // A value of -1 means finish() has already put the output back.
        if (saved_ >= 0) restore();
        std::fclose(file_);
    }
    // Puts standard output back and returns what was written.
    std::string finish() {
        restore();
        std::rewind(file_);
        std::string text;
        // An int, so that the byte 0xFF stays distinct from EOF.
        for (int c; (c = std::fgetc(file_)) != EOF;) text.push_back(static_cast<char>(c));
        return text;
    }

private:
    void restore() {
        // Buffered text must reach the temporary file before the descriptor is switched back, or
        // it would be missing from the capture.
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

// Counts paints, to know a frame was drawn while nothing was printed.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False lets the event go on to the window, which then paints as usual.
        return false;
    }
};

std::unique_ptr<QWidget> MainWithCentral() {
    auto w = std::make_unique<QMainWindow>();
    w->setCentralWidget(new QWidget);
    return w;
}
std::unique_ptr<QWidget> EmptyMain() { return std::make_unique<QMainWindow>(); }
std::unique_ptr<QWidget> PlainWidget() { return std::make_unique<QWidget>(); }

struct ProbeCase {
    const char* value;
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
};

TEST(StartupProbe, FirstPaintPrintsOneLineAndQuitsTheLoop) {
    const ProbeCase cases[] = {
        {"1", "main window with a central widget", MainWithCentral},
        {"", "main window with a central widget", MainWithCentral},
        {"1", "empty main window", EmptyMain},
        {"1", "plain widget", PlainWidget},
        {"settle:1", "main window with a central widget", MainWithCentral},
        {"settle:oops", "main window with a central widget", MainWithCentral},
    };
    // The time may be 0 but the memory figure may not. regex_match takes the whole output, so a
    // second line fails too.
    const std::regex line(R"(first-paint-ms=\d+ rss-kb=[1-9]\d*\n)");
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(std::string("TONALIS_STARTUP_PROBE=\"") + c.value + "\", " + c.window);
        qputenv(kStartupProbeVariable, c.value);
        std::unique_ptr<QWidget> window = c.make();
        window->resize(300, 200);
        // Installed before show(), so that the first paint cannot be missed.
        InstallStartupProbe(window.get());
        window->show();
        // Only a safety net: the probe quits long before, with 0.
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safety.start(10000);

        StdoutCapture capture;
        const int code = QApplication::exec();
        // Finished before the checks, because gtest reports failures on standard output.
        const std::string out = capture.finish();

        EXPECT_EQ(code, 0);
        EXPECT_TRUE(std::regex_match(out, line)) << out;
    }
    qunsetenv(kStartupProbeVariable);
}

TEST(StartupProbe, UnsetInstallsNothing) {
    qunsetenv(kStartupProbeVariable);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(300, 200);
    // A helper object parented to the window would raise this count.
    const auto childrenBefore = window.children().size();
    InstallStartupProbe(&window);
    EXPECT_EQ(window.children().size(), childrenBefore);

    PaintCounter counter;
    window.installEventFilter(&counter);
    StdoutCapture capture;
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    // Exposure can come before the paint, so up to five rounds wait for one.
    for (int i = 0; i < 5 && counter.paints == 0; ++i) QCoreApplication::processEvents();
    // One more round lets work queued by the paint run, and print if it is going to.
    QCoreApplication::processEvents();
    const std::string out = capture.finish();

    // Without a real paint, the empty output would prove nothing.
    ASSERT_TRUE(exposed);
    ASSERT_GT(counter.paints, 0);
    EXPECT_EQ(out, "");
}

TEST(StartupProbe, NullWindowIsIgnored) {
    qputenv(kStartupProbeVariable, "1");
    // Passes by returning without a crash.
    InstallStartupProbe(nullptr);
    qunsetenv(kStartupProbeVariable);
}

// A value that does not begin with exactly "settle:" gives 0, as "Settle:100" does. After that
// prefix only plain digits count: 250 stays 250, 60001 is cut to the maximum, and a sign, space,
// unit or point gives nullopt.
TEST(StartupProbe, SettleTimeFromTheVariable) {
    constexpr int kMax = kStartupProbeMaxSettleMs;
    const struct {
        const char* value;
        std::optional<int> ms;
    } cases[] = {
        {"1", 0},
        {"", 0},
        {"settle", 0},
        {"Settle:100", 0},
        {"settle:0", 0},
        {"settle:250", 250},
        {"settle:60000", kMax},
        {"settle:60001", kMax},
        {"settle:99999999999999999999999", kMax},
        {"settle:", std::nullopt},
        {"settle:-5", std::nullopt},
        {"settle:2s", std::nullopt},
        {"settle: 5", std::nullopt},
        {"settle:1.5", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StartupProbeSettleMs(c.value), c.ms) << '"' << c.value << '"';
}

}  // namespace
}  // namespace tonalis
