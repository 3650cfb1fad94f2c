// Two real copies of the program for the same user, and the socket they meet
// on, on the offscreen platform.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include "app/SingleCopy.h"
#include "scores/TopScores.h"
#include "settings/ProfileStore.h"
#include "settings/QtProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

// A user of the program's own: profile, data and runtime folders.
struct User {
    // The folder and all in it are deleted with the User, so a test declares its User before the
    // processes that run in it: locals are destroyed in reverse order.
    QTemporaryDir home;
    QString config() const { return home.filePath(QStringLiteral("config")); }
    QString runtime() const { return home.filePath(QStringLiteral("runtime")); }
    // Seeded values reach a started copy only if it works out this same path from XDG_CONFIG_HOME,
    // which start() sets to config().
    QString profile() const { return config() + QStringLiteral("/Ardenvale/Tonalis Music Drills.ini"); }

    User() {
        QDir().mkpath(config());
        QDir().mkpath(home.filePath(QStringLiteral("data")));
        QDir().mkpath(runtime());
        // The XDG base directory specification asks for mode 0700 on the runtime folder, while
        // mkpath leaves the mode to the umask.
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A copy started in the user's home folder; with a probe, it quits
    // `settleMs` after its first paint.
    std::unique_ptr<QProcess> start(const QStringList& args, std::optional<int> settleMs) const {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // The test's own environment may carry the variable; without this a copy started with
        // nullopt could still quit by itself.
        env.remove(QStringLiteral("TONALIS_STARTUP_PROBE"));
        // Zero is a value here: 0 gives "settle:0", while nullopt leaves the variable unset and
        // the copy runs until it is stopped.
        if (settleMs) env.insert(QStringLiteral("TONALIS_STARTUP_PROBE"), QStringLiteral("settle:%1").arg(*settleMs));
        p->setProcessEnvironment(env);
        // Relative arguments such as "ann.tlx" resolve against this folder.
        p->setWorkingDirectory(home.path());
        // Errors go to the test's own output, which keeps standard output clear for the exact
        // checks on it.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(TONALIS_PROGRAM), args);
        // EXPECT, not ASSERT, since ASSERT needs a function returning void. A started process need
        // not be listening yet; waitForListener() covers that.
        EXPECT_TRUE(p->waitForStarted(30000));
        return p;
    }

    // Whether a copy listens for later starts.
    bool waitForListener() const {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            // QDir lists sockets only under the System filter. Any matching name counts, so the
            // runtime folder must begin empty for this to mean a live copy.
            if (!QDir(runtime()).entryList({QStringLiteral("*.socket")}, QDir::System).isEmpty()) return true;
            QThread::msleep(20);
        }
        return false;
    }
};

// Flattens the file to "Section/Key" names with text values. The result is a copy, so one taken
// earlier stays as it was when a program rewrites the file.
std::map<QString, QString> Keys(const QString& file) {
    const QSettings ini(file, QSettings::IniFormat);
    std::map<QString, QString> keys;
    for (const QString& k : ini.allKeys()) keys[k] = ini.value(k).toString();
    return keys;
}

TEST(SingleCopy, ASecondStartOpensItsFileInTheFirstWindowAndTheProfileKeepsEveryKey) {
    User user;
    {
        QtProfileStore seed(user.profile());
        Settings s;
        s.DrillTime = "2:00";
        s.MidiVolume = 3;
        s.Label[0] = "La";
        SaveProfile(seed, s);
        SaveMidiInputProfile(seed, s);
        TopScoreTable table;
        table.time[0] = 41;
        table.name[0] = "Bea";
        SaveTopScores(seed, DrillKind::TrebleClef, table);
        // An older entry, to see it pushed down to File2 instead of overwritten.
        seed.writeText(std::string(kRecentFileSection), "File1", "/scores/old.tlx");
        ASSERT_EQ(seed.flush(), "");
    }
    const std::map<QString, QString> before = Keys(user.profile());
    // The comparison at the end loops over this map and would pass with nothing checked if the
    // seeding had written no keys.
    ASSERT_GE(before.size(), 60u);
    {
        QFile score(user.home.filePath(QStringLiteral("ann.tlx")));
        ASSERT_TRUE(score.open(QIODevice::WriteOnly));  // empty: a valid, empty score file
    }

    // The first copy quits a while after its first paint: time enough for
    // the second to start and hand its file over.
    const auto first = user.start({}, 5000);
    // The second copy needs a listener to hand its file to, so it must not start earlier.
    ASSERT_TRUE(user.waitForListener());
    // The probe is set here too: if this copy did open a window, it would print its first-paint
    // line and fail the check for empty output.
    const auto second = user.start({QStringLiteral("ann.tlx")}, 0);
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(second->readAllStandardOutput(), "") << "the second copy never showed a window";

    ASSERT_TRUE(first->waitForFinished(60000));
    EXPECT_EQ(first->exitCode(), 0);
    const QByteArray shown = first->readAllStandardOutput();
    // Splitting into lines makes the title match a whole line, not a part of one.
    EXPECT_TRUE(shown.split('\n').contains("title=ann.tlx - Tonalis Music Drills")) << shown.constData();

    // Not const, because operator[] adds an empty string for a key the file lacks; a lost key that
    // had a value then fails the comparison.
    std::map<QString, QString> after = Keys(user.profile());
    const QString path = QDir(user.home.path()).filePath(QStringLiteral("ann.tlx"));
    EXPECT_EQ(after[QStringLiteral("Recent File List/File1")], path);
    EXPECT_EQ(after[QStringLiteral("Recent File List/File2")], QStringLiteral("/scores/old.tlx"));
    for (const auto& [key, value] : before) {
        // The recent list is meant to change, and its two entries are checked above.
        if (key.startsWith(QStringLiteral("Recent File List/"))) continue;
        EXPECT_EQ(after[key], value) << key.toStdString();
    }
}

TEST(SingleCopy, ALockLeftByAKilledCopyDoesNotStopTheNextStart) {
    User user;
    const auto killed = user.start({}, std::nullopt);
    ASSERT_TRUE(user.waitForListener());
    ::kill(static_cast<pid_t>(killed->processId()), SIGKILL);
    // Waiting also reaps the child; until then its process id would still exist.
    ASSERT_TRUE(killed->waitForFinished(30000));
    // Proves the premise: SIGKILL left the lock file behind. Hidden is included so that a name
    // starting with a dot is found.
    ASSERT_FALSE(QDir(user.runtime()).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).isEmpty());

    const auto next = user.start({}, 0);
    ASSERT_TRUE(next->waitForFinished(60000));
    EXPECT_EQ(next->exitCode(), 0);
    // A copy that handed over to another would print nothing, as in the test above.
    EXPECT_TRUE(next->readAllStandardOutput().startsWith("first-paint-ms=")) << "it runs a window of its own";
}

// Whatever the umask, no other user may reach the socket, which sits in the
// user's runtime folder; and it goes with the copy that listened.
TEST(SingleCopy, TheSocketIsTheUsersAlone) {
    User user;
    // SingleCopy runs inside the test process here, so the variable is set for this process and
    // not for a child.
    qputenv("XDG_RUNTIME_DIR", user.runtime().toLocal8Bit());
    // A umask of 0 takes no bits away, so the mode found below is not owed to it. Under 077, a
    // socket asked for with 0666 would come out as 0600 anyway.
    const mode_t umaskBefore = ::umask(0);
    struct stat socketStat {};
    QString name;
    {
        SingleCopy single(user.profile());
        ASSERT_EQ(single.start("unused"), SingleCopy::Start::First);
        std::string why;
        ASSERT_TRUE(single.listen(&why)) << why;
        name = single.serverName();
        EXPECT_TRUE(name.startsWith(user.runtime() + QLatin1Char('/'))) << name.toStdString();
        ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &socketStat), 0);
        EXPECT_TRUE(S_ISSOCK(socketStat.st_mode));
        // The mask drops the file type bits: 0140600 becomes 0600, read and write for the owner
        // only.
        EXPECT_EQ(socketStat.st_mode & 0777, 0600u);
        EXPECT_EQ(socketStat.st_uid, ::getuid());
    }
    ::umask(umaskBefore);
    qunsetenv("XDG_RUNTIME_DIR");
    // The name outlives the block on purpose: by now the destructor of `single` has run, and the
    // socket must have gone with it.
    EXPECT_FALSE(QFile::exists(name));
}

}  // namespace
}  // namespace tonalis
