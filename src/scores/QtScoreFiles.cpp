#include "scores/QtScoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "settings/ReplaceFile.h"
#include "settings/QtProfileStore.h"

namespace tonalis {

namespace {

FileError FromErrno(int e, QFileDevice::FileError qtError, const QString& name) {
    const FileError byErrno = FileErrorOfErrno(e, QFileInfo(name).dir().exists());
    if (byErrno != FileError::Unknown) return byErrno;
    switch (qtError) {
        case QFileDevice::PermissionsError: return FileError::AccessDenied;
        case QFileDevice::ResourceError: return FileError::DiskFull;
        case QFileDevice::PositionError: return FileError::BadSeek;
        default: return FileError::Unknown;
    }
}

}  // namespace

FileReadResult QtScoreFiles::read(const std::string& path) {
    FileReadResult result;
    const QString name = PathFromProfile(path);
    QFile file(name);
    if (QFileInfo(name).isDir()) {
        result.error = FileError::AccessDenied;
        return result;
    }
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = FromErrno(errno, file.error(), name);
        return result;
    }
    const QByteArray bytes = file.read(kMaxBytes);
    if (file.error() != QFileDevice::NoError) {
        result.error = FromErrno(errno, file.error(), name);
        return result;
    }
    result.data.assign(bytes.begin(), bytes.end());
    return result;
}

FileWriteResult QtScoreFiles::write(const std::string& path, const std::vector<std::uint8_t>& data) {
    FileWriteResult result;
    const QString name = PathFromProfile(path);
    const QFileInfo info(name);
    // Replacing goes through the folder, so a file marked read-only would be
    // replaced all the same; it is refused as writing it in place would be.
    if (info.isDir() || (info.exists() && !info.isWritable())) {
        result.error = FileError::AccessDenied;
        result.created = false;
        return result;
    }
    const WriteOutcome outcome =
        ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), steps_);
    if (!outcome.ok()) {
        result.error = FromErrno(outcome.error, QFileDevice::NoError, name);
        result.created = outcome.step != WriteStep::Open;
    }
    return result;
}

}  // namespace tonalis
