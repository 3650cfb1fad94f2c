#pragma once

// The profile kept as an INI file in QSettings' format. Texts are stored byte
// for byte: each byte becomes the character of the same code (Latin-1), which
// QSettings escapes as needed, so control characters survive the round trip
// and a teacher can still read the file.
//
// The values live in memory from start-up on. A flush lets QSettings write
// them to a file beside the profile, reads that back and compares, and only
// then moves the bytes over the profile through ReplaceFile: QSettings alone
// can report success for a file the disk had no room for.

#include <QMap>
#include <QString>
#include <QVariant>

#include "settings/ReplaceFile.h"
#include "settings/ProfileStore.h"

namespace tonalis {

class QtProfileStore final : public ProfileStore {
public:
    // The per-user location under the organisation and application names.
    QtProfileStore();
    // A given file, for tests and tools; `steps` writes the profile itself.
    explicit QtProfileStore(const QString& fileName, FileSteps& steps = SystemFileSteps());

    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const override;
    std::string readText(std::string_view section, std::string_view key,
                         const std::string& fallback) const override;
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override;
    void writeText(std::string_view section, std::string_view key, const std::string& text) override;
    void removeSection(std::string_view section) override;
    // Writes nothing when nothing changed since the last flush that worked.
    std::string flush() override;

    QString fileName() const { return fileName_; }

private:
    // 0, an errno, or -1 for a failure with no errno to tell.
    int writeOut() const;

    QString fileName_;
    FileSteps& steps_;
    QMap<QString, QVariant> values_;
    bool dirty_ = false;
};

// Paths are kept as the file system spells them, in its byte encoding.
QString PathFromProfile(const std::string& bytes);
std::string PathToProfile(const QString& path);

}  // namespace tonalis
