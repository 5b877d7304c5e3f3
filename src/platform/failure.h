#pragma once

#include <QString>
#include <stdexcept>

/// What the platform throws. A component catches it where it occurs and logs it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};
