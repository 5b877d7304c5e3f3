#include "platform/storage/files.h"

#include "platform/failure.h"

#include <QDir>
#include <QSaveFile>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// A rename lasts through a power failure only once its folder has reached the disk.
void syncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

bool files::exists(const QString& path) {
    return QFileInfo::exists(path);
}

QByteArray files::read(const QString& path) {
    QFile file(path);
    const QByteArray content = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Failure(file.errorString());
    return content;
}

void files::write(const QString& path, const QByteArray& content) {
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);

    // Without the explicit flush, a full disk can go unnoticed and a short file be committed.
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
        !file.commit())
        throw Failure(file.errorString());
    syncFolder(folder);
}

QString files::setAside(const QString& path) {
    QString keptAs = path + ".damaged";
    for (int number = 2; exists(keptAs); ++number)
        keptAs = path + ".damaged-" + QString::number(number);
    if (!QDir().rename(path, keptAs))
        throw Failure("it is damaged and cannot be moved out of the way");
    return keptAs;
}
