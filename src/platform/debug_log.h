#pragma once

#include <QString>

/// The debug log, written to Qt's logging category "decant". It never carries a secret, card data
/// or anything else that is personal.
namespace debugLog {

void info(const QString& line);
void warning(const QString& line);
void error(const QString& line);

} // namespace debugLog
