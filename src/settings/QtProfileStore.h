#pragma once

// The profile kept as an INI file by QSettings. Texts are stored byte for
// byte: each byte becomes the character of the same code (Latin-1), which
// QSettings escapes as needed, so control characters survive the round trip
// and a teacher can still read the file.

#include <QSettings>
#include <QString>
#include <memory>

#include "settings/ProfileStore.h"

namespace tonalis {

class QtProfileStore final : public ProfileStore {
public:
    // The per-user location under the organisation and application names.
    QtProfileStore();
    // A given file, for tests and tools.
    explicit QtProfileStore(const QString& fileName);

    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const override;
    std::string readText(std::string_view section, std::string_view key,
                         const std::string& fallback) const override;
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value) override;
    void writeText(std::string_view section, std::string_view key, const std::string& text) override;
    void removeSection(std::string_view section) override;
    void flush() override;

    QString fileName() const { return settings_->fileName(); }

private:
    std::unique_ptr<QSettings> settings_;
};

// Paths are kept as the file system spells them, in its byte encoding.
QString PathFromProfile(const std::string& bytes);
std::string PathToProfile(const QString& path);

}  // namespace tonalis
