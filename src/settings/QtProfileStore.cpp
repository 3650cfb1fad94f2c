#include "settings/QtProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <cerrno>
#include <cstdio>

#include "settings/FileError.h"

namespace tonalis {

namespace {
constexpr const char* kOrganisation = "Ardenvale";
constexpr const char* kApplication = "Tonalis Music Drills";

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

// A value as the file gives it back: integers come back as their text.
QStringList Comparable(const QVariant& v) {
    return v.typeId() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
}

// Whether the file read back holds exactly these values.
bool Holds(const QSettings& back, const QMap<QString, QVariant>& values) {
    if (back.allKeys().size() != values.size()) return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QVariant v = back.value(it.key());
        if (!v.isValid() || Comparable(v) != Comparable(it.value())) return false;
    }
    return true;
}

// QSettings gives no errno for the file it failed to write. Writing a file
// of about its size in the same folder, checked at every step, does.
int WhyNotWritten(const QString& probe, const QMap<QString, QVariant>& values, FileSteps& steps) {
    std::size_t size = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        size += static_cast<std::size_t>(it.key().size() + Comparable(it.value()).join(QLatin1Char(',')).size()) + 2;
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
}

std::int32_t QtProfileStore::readInteger(std::string_view section, std::string_view key,
                                         std::int32_t fallback) const {
    const QVariant v = values_.value(KeyPath(section, key));
    if (!v.isValid()) return fallback;
    // A value that is not a whole 32-bit number (a hand edit) keeps the default.
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX) return fallback;
    return static_cast<std::int32_t>(n);
}

std::string QtProfileStore::readText(std::string_view section, std::string_view key,
                                     const std::string& fallback) const {
    const QVariant v = values_.value(KeyPath(section, key));
    if (!v.isValid()) return fallback;
    // An unquoted comma in a hand-edited file reads as a list.
    if (v.typeId() == QMetaType::QStringList) return ToBytes(v.toStringList().join(QLatin1Char(',')));
    return ToBytes(v.toString());
}

void QtProfileStore::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    values_.insert(KeyPath(section, key), value);
    dirty_ = true;
}

void QtProfileStore::writeText(std::string_view section, std::string_view key, const std::string& text) {
    values_.insert(KeyPath(section, key), FromBytes(text));
    dirty_ = true;
}

void QtProfileStore::removeSection(std::string_view section) {
    const QString group = GroupPath(section);
    const QString inside = group + QLatin1Char('/');
    for (auto it = values_.begin(); it != values_.end();) {
        if (it.key() == group || it.key().startsWith(inside)) {
            it = values_.erase(it);
            dirty_ = true;
        } else {
            ++it;
        }
    }
}

std::string QtProfileStore::flush() {
    if (!dirty_) return {};
    const int error = writeOut();
    if (error == 0) {
        dirty_ = false;
        return {};
    }
    FileError kind = error < 0 ? FileError::Generic : FileErrorOfErrno(error, QFileInfo(fileName_).dir().exists());
    if (kind == FileError::Unknown) kind = FileError::Generic;
    const QByteArray name = fileName_.toLatin1();
    return FileErrorText(kind, std::string(name.constData(), static_cast<std::size_t>(name.size())),
                         FileAction::Save, true);
}

int QtProfileStore::writeOut() const {
    const QFileInfo target(fileName_);
    const QString folder = target.absolutePath();
    QDir().mkpath(folder);

    // Fresh names every time: QSettings keeps what it believes a file holds
    // and would answer the read-back from that instead of the disk.
    static int serial = 0;
    const QString stem = folder + QStringLiteral("/.") + target.fileName() +
                         QStringLiteral(".%1-%2").arg(QCoreApplication::applicationPid()).arg(serial++);
    const QString written = stem + QStringLiteral(".new");
    const QString checked = stem + QStringLiteral(".check");
    const QString probe = stem + QStringLiteral(".probe");
    struct Cleanup {
        QStringList files;
        ~Cleanup() {
            for (const QString& f : files) QFile::remove(f);
        }
    } cleanup{{written, written + QStringLiteral(".lock"), checked, checked + QStringLiteral(".lock"), probe}};

    // Whatever goes wrong before the profile itself is written, the answer
    // is the same question put to the disk.
    const auto unverified = [&] { return WhyNotWritten(probe, values_, steps_); };
    QByteArray bytes;
    if (!values_.isEmpty()) {
        {
            QSettings out(written, QSettings::IniFormat);
            out.clear();
            for (auto it = values_.cbegin(); it != values_.cend(); ++it) out.setValue(it.key(), it.value());
            out.sync();
            if (out.status() != QSettings::NoError) return unverified();
        }
        if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(checked).constData()) != 0)
            return unverified();
        const QSettings back(checked, QSettings::IniFormat);
        if (back.status() != QSettings::NoError || !Holds(back, values_)) return unverified();
        QFile file(checked);
        if (!file.open(QIODevice::ReadOnly)) return unverified();
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) return unverified();
    }
    return ReplaceFile(PathToProfile(fileName_), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       steps_, 0600)
        .error;
}

QString PathFromProfile(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string PathToProfile(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tonalis
