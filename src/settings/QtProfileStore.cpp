#include "settings/QtProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

#include "settings/FileError.h"
#include "settings/IniSplice.h"

namespace tonalis {

namespace {
constexpr const char* kOrganisation = "Ardenvale";
constexpr const char* kApplication = "Tonalis Music Drills";
// How long a flush waits for another writer of the profile.
constexpr int kLockWaitMs = 5000;

QString FromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// "TopScores\\TrebleClef" names the group TopScores/TrebleClef.
QString GroupPath(std::string_view section) {
    QString path = FromBytes(section);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString KeyPath(std::string_view section, std::string_view key) {
    return GroupPath(section) + QLatin1Char('/') + FromBytes(key);
}

// Characters beyond Latin-1 can only come from a hand-edited file; they fall
// back to UTF-8 so nothing is silently dropped.
std::string ToBytes(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF) return text.toStdString();
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A value as the program reads it: integers as their text, a list as the
// text it was split from.
std::string Bytes(const QVariant& v) {
    return ToBytes(v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString());
}

// Whether the file read back holds the changed keys as changed.
bool Holds(const QSettings& back, const QMap<QString, QVariant>& set, const QStringList& removed) {
    for (auto it = set.cbegin(); it != set.cend(); ++it) {
        const QVariant v = back.value(it.key());
        if (!v.isValid() || Bytes(v) != Bytes(it.value())) return false;
    }
    for (const QString& key : removed)
        if (back.contains(key)) return false;
    return true;
}

// The lines QSettings writes for `values`, as the file would spell them.
std::optional<std::vector<IniEntry>> Spelled(const QString& path, const QMap<QString, QVariant>& values) {
    if (values.isEmpty()) return std::vector<IniEntry>{};
    {
        QSettings out(path, QSettings::IniFormat);
        out.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it) out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    std::vector<IniEntry> entries =
        ParseIniEntries(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (entries.size() != static_cast<std::size_t>(values.size())) return std::nullopt;
    return entries;
}

// QSettings gives no errno for the file it failed to write. Writing a file
// of about its size in the same folder, checked at every step, does.
int WhyNotWritten(const QString& probe, std::size_t size, FileSteps& steps) {
    const WriteOutcome outcome = ReplaceFile(PathToProfile(probe), std::string(size, ' '), steps);
    return outcome.ok() ? -1 : outcome.error;
}
}  // namespace

QtProfileStore::QtProfileStore()
    : QtProfileStore(QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kOrganisation),
                               QString::fromLatin1(kApplication))
                         .fileName()) {}

QtProfileStore::QtProfileStore(const QString& fileName, FileSteps& steps) : fileName_(fileName), steps_(steps) {
    const QSettings ini(fileName_, QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) values_.insert(key, ini.value(key));
    stored_ = values_;
}

std::int32_t QtProfileStore::readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
    const QString path = KeyPath(section, key);
    const QVariant v = values_.value(path);
    if (!v.isValid()) {
        if (!stored_.contains(path)) readAsDefault_.insert(path, std::to_string(fallback));
        return fallback;
    }
    // A value that is not a whole 32-bit number (a hand edit) keeps the default.
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX) return fallback;
    return static_cast<std::int32_t>(n);
}

std::string QtProfileStore::readText(std::string_view section, std::string_view key,
                                     const std::string& fallback) const {
    const QString path = KeyPath(section, key);
    const QVariant v = values_.value(path);
    if (!v.isValid()) {
        if (!stored_.contains(path)) readAsDefault_.insert(path, fallback);
        return fallback;
    }
    // An unquoted comma in a hand-edited file reads as a list.
    if (v.typeId() == QMetaType::QStringList) return ToBytes(v.toStringList().join(QLatin1Char(',')));
    return ToBytes(v.toString());
}

void QtProfileStore::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    values_.insert(KeyPath(section, key), value);
}

void QtProfileStore::writeText(std::string_view section, std::string_view key, const std::string& text) {
    values_.insert(KeyPath(section, key), FromBytes(text));
}

void QtProfileStore::removeSection(std::string_view section) {
    const QString group = GroupPath(section);
    const QString inside = group + QLatin1Char('/');
    for (auto it = values_.begin(); it != values_.end();) {
        if (it.key() == group || it.key().startsWith(inside)) {
            it = values_.erase(it);
        } else {
            ++it;
        }
    }
}

QtProfileStore::Changes QtProfileStore::changes() const {
    Changes c;
    for (auto it = values_.cbegin(); it != values_.cend(); ++it) {
        const auto was = stored_.constFind(it.key());
        const auto readAs = readAsDefault_.constFind(it.key());
        const bool same = was != stored_.cend() ? Bytes(*was) == Bytes(it.value())
                                                : readAs != readAsDefault_.cend() && *readAs == Bytes(it.value());
        if (!same) c.set.insert(it.key(), it.value());
    }
    for (auto it = stored_.cbegin(); it != stored_.cend(); ++it)
        if (!values_.contains(it.key())) c.removed.push_back(it.key());
    return c;
}

std::string QtProfileStore::flush() {
    const Changes c = changes();
    if (c.empty()) return {};
    const int error = writeOut(c);
    if (error == 0) {
        for (auto it = c.set.cbegin(); it != c.set.cend(); ++it) stored_.insert(it.key(), it.value());
        for (const QString& key : c.removed) stored_.remove(key);
        return {};
    }
    FileError kind = error < 0 ? FileError::Generic : FileErrorOfErrno(error, QFileInfo(fileName_).dir().exists());
    if (kind == FileError::Unknown) kind = FileError::Generic;
    const QByteArray name = fileName_.toLatin1();
    return FileErrorText(kind, std::string(name.constData(), static_cast<std::size_t>(name.size())), FileAction::Save,
                         true);
}

int QtProfileStore::writeOut(const Changes& changes) const {
    const QFileInfo target(fileName_);
    const QString folder = target.absolutePath();
    QDir().mkpath(folder);

    // One writer at a time reads and replaces the file. The lock is the one
    // QSettings takes for the profile, so readers wait for a whole file too.
    // A lock that cannot even be made (a full disk) does not stop the write:
    // its own checks then tell what is wrong.
    QLockFile lock(fileName_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError) return ENOLCK;

    // Fresh names every time: QSettings keeps what it believes a file holds
    // and would answer the read-back from that instead of the disk.
    static int serial = 0;
    const QString stem = folder + QStringLiteral("/.") + target.fileName() +
                         QStringLiteral(".%1-%2").arg(QCoreApplication::applicationPid()).arg(serial++);
    const QString setLines = stem + QStringLiteral(".set");
    const QString goneLines = stem + QStringLiteral(".gone");
    const QString checked = stem + QStringLiteral(".check");
    const QString probe = stem + QStringLiteral(".probe");
    struct Cleanup {
        QStringList files;
        ~Cleanup() {
            for (const QString& f : files) QFile::remove(f);
        }
    } cleanup{{setLines, setLines + QStringLiteral(".lock"), goneLines, goneLines + QStringLiteral(".lock"), checked,
               checked + QStringLiteral(".lock"), probe}};

    // The file as it stands: what another copy or a hand edit put there since
    // this store read it stays.
    QByteArray disk;
    {
        QFile file(fileName_);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly)) return file.error() == QFileDevice::PermissionsError ? EACCES : -1;
            disk = file.readAll();
            if (file.error() != QFileDevice::NoError) return EIO;
        }
    }
    // Whatever goes wrong before the profile itself is written, the answer
    // is the same question put to the disk.
    // About the size the new file would have.
    const std::size_t size = static_cast<std::size_t>(disk.size()) + 64u * static_cast<std::size_t>(changes.set.size());
    const auto unverified = [&] { return WhyNotWritten(probe, size, steps_); };
    QMap<QString, QVariant> gone;
    for (const QString& key : changes.removed) gone.insert(key, 0);
    const auto set = Spelled(setLines, changes.set);
    const auto removed = Spelled(goneLines, gone);
    if (!set || !removed) return unverified();
    const std::string bytes =
        SpliceIni(std::string_view(disk.constData(), static_cast<std::size_t>(disk.size())), *removed, *set);
    const WriteOutcome copy = ReplaceFile(PathToProfile(checked), bytes, steps_, 0600);
    if (!copy.ok()) return copy.error;
    const QSettings back(checked, QSettings::IniFormat);
    if (back.status() != QSettings::NoError || !Holds(back, changes.set, changes.removed)) return unverified();
    return ReplaceFile(PathToProfile(fileName_), bytes, steps_, 0600).error;
}

QString PathFromProfile(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string PathToProfile(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tonalis
