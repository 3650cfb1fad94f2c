#include "scores/QtScoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "settings/QtProfileStore.h"

namespace tonalis {

namespace {

FileError FromErrno(int e, QFileDevice::FileError qtError, const QString& name) {
    switch (e) {
        // A missing folder makes the path itself wrong, not just the file.
        case ENOENT: return QFileInfo(name).dir().exists() ? FileError::NotFound : FileError::BadPath;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return FileError::BadPath;
        case EMFILE:
        case ENFILE: return FileError::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return FileError::AccessDenied;
        case ENOSPC:
        case EDQUOT: return FileError::DiskFull;
        case EIO: return FileError::HardwareIo;
        case EBUSY:
        case ETXTBSY: return FileError::SharingViolation;
        default: break;
    }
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
    QSaveFile file(name);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = FromErrno(errno, file.error(), name);
        result.created = false;
        return result;
    }
    const auto size = static_cast<qint64>(data.size());
    errno = 0;
    if (file.write(reinterpret_cast<const char*>(data.data()), size) != size) {
        result.error = FromErrno(errno, file.error(), name);
        file.cancelWriting();
        return result;
    }
    errno = 0;
    if (!file.commit()) result.error = FromErrno(errno, file.error(), name);
    return result;
}

}  // namespace tonalis
