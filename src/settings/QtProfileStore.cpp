#include "settings/QtProfileStore.h"

#include <QFile>
#include <QStringList>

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
}  // namespace

QtProfileStore::QtProfileStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromLatin1(kOrganisation),
                                            QString::fromLatin1(kApplication))) {}

QtProfileStore::QtProfileStore(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

std::int32_t QtProfileStore::readInteger(std::string_view section, std::string_view key,
                                         std::int32_t fallback) const {
    const QVariant v = settings_->value(KeyPath(section, key));
    if (!v.isValid()) return fallback;
    // A value that is not a whole 32-bit number (a hand edit) keeps the default.
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX) return fallback;
    return static_cast<std::int32_t>(n);
}

std::string QtProfileStore::readText(std::string_view section, std::string_view key,
                                     const std::string& fallback) const {
    const QVariant v = settings_->value(KeyPath(section, key));
    if (!v.isValid()) return fallback;
    // An unquoted comma in a hand-edited file reads as a list.
    if (v.typeId() == QMetaType::QStringList) return ToBytes(v.toStringList().join(QLatin1Char(',')));
    return ToBytes(v.toString());
}

void QtProfileStore::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    settings_->setValue(KeyPath(section, key), value);
}

void QtProfileStore::writeText(std::string_view section, std::string_view key, const std::string& text) {
    settings_->setValue(KeyPath(section, key), FromBytes(text));
}

void QtProfileStore::removeSection(std::string_view section) { settings_->remove(GroupPath(section)); }

void QtProfileStore::flush() { settings_->sync(); }

QString PathFromProfile(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string PathToProfile(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tonalis
