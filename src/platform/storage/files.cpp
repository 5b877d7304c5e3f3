#include "platform/storage/files.h"

#include "platform/failure.h"

#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// Takes the result of a sync. A file system that has no such thing has not failed.
void checkSync(int result) {
    if (result != 0 && errno != EINVAL)
        throw Failure(qt_error_string(errno));
}

/// A rename lasts through a power failure only once its folder has reached the disk.
void syncFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const QScopeGuard closing([descriptor] { ::close(descriptor); });
    checkSync(::fsync(descriptor));
}

} // namespace

bool files::exists(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), F_OK) == 0 ||
           (errno != ENOENT && errno != ENOTDIR);
}

QByteArray files::read(const QString& path) {
    QFile file(path);
    const QByteArray content = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Failure(file.errorString());
    return content;
}

void files::write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());

    // A commit flushes and syncs too, but goes ahead whether or not that worked.
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw Failure(file.errorString());
    checkSync(::fdatasync(file.handle()));
    if (!file.commit())
        throw Failure(file.errorString());
    syncFolderOf(path);
}

void files::rename(const QString& path, const QString& newPath) {
    if (!QDir().rename(path, newPath))
        throw Failure("it cannot be renamed to " + newPath);
    syncFolderOf(newPath);
}

QString files::setAside(const QString& path) {
    QString keptAs = path + ".damaged";
    for (int number = 2; QFileInfo::exists(keptAs); ++number)
        keptAs = path + ".damaged-" + QString::number(number);
    rename(path, keptAs);
    return keptAs;
}
