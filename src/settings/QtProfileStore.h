#pragma once

// The profile kept as an INI file in QSettings' format. Texts are stored byte
// for byte: each byte becomes the character of the same code (Latin-1), which
// QSettings escapes as needed, so control characters survive the round trip
// and a teacher can still read the file.
//
// The values live in memory from start-up on. A flush writes only the keys
// this store changed since it last read or wrote them, so a second running
// copy or a hand edit loses nothing: under a lock beside the profile it reads
// the file as it stands, lets QSettings spell the changed keys, puts those
// lines in place of the old ones (every other byte stays as it was), reads the
// result back through QSettings and compares, and only then moves the bytes
// over the profile through ReplaceFile: QSettings alone can report success
// for a file the disk had no room for.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "settings/ProfileStore.h"
#include "settings/ReplaceFile.h"

namespace tonalis {

class QtProfileStore final : public ProfileStore {
public:
    // The per-user location under the organisation and application names.
    QtProfileStore();
    // A given file, for tests and tools; `steps` writes the profile itself.
    explicit QtProfileStore(const QString& fileName, FileSteps& steps = SystemFileSteps());

    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const override;
    std::string readText(std::string_view section, std::string_view key, const std::string& fallback) const override;
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override;
    void writeText(std::string_view section, std::string_view key, const std::string& text) override;
    void removeSection(std::string_view section) override;
    // Writes nothing when nothing changed since the last flush that worked.
    // Another writer holding the lock for seconds gives the locking message.
    std::string flush() override;

    QString fileName() const { return fileName_; }

private:
    struct Changes {
        QMap<QString, QVariant> set;
        QStringList removed;
        bool empty() const { return set.isEmpty() && removed.isEmpty(); }
    };
    Changes changes() const;
    // 0, an errno, or -1 for a failure with no errno to tell.
    int writeOut(const Changes& changes) const;

    QString fileName_;
    FileSteps& steps_;
    // What the program holds now, and what the file held when this store
    // last read or wrote each key: their difference is what a flush writes.
    QMap<QString, QVariant> values_;
    QMap<QString, QVariant> stored_;
    // What a key missing from the file was read as: writing that default
    // back changes nothing another writer may have put there since.
    mutable QMap<QString, std::string> readAsDefault_;
};

// Paths are kept as the file system spells them, in its byte encoding.
QString PathFromProfile(const std::string& bytes);
std::string PathToProfile(const QString& path);

}  // namespace tonalis
