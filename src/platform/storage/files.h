#pragma once

#include <QByteArray>
#include <QString>

/// Whole files. What cannot be done throws a Failure.
namespace files {

/// False only when there is no such file. One that the disk cannot tell about may well be there.
bool exists(const QString& path);

QByteArray read(const QString& path);

/// Replaces the file atomically and durably: whenever the program is killed or the power fails,
/// the file holds all of its old content or all of the new.
void write(const QString& path, const QByteArray& content);

/// Never replaces a file.
void rename(const QString& path, const QString& newPath);

/// Renames a damaged file to a name that is still free, and returns its new path.
QString setAside(const QString& path);

} // namespace files
