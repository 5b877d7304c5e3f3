#include "platform/debug_log.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(category, "decant")
}

void debugLog::info(const QString& line) {
    qCInfo(category).noquote() << line;
}

void debugLog::warning(const QString& line) {
    qCWarning(category).noquote() << line;
}

void debugLog::error(const QString& line) {
    qCCritical(category).noquote() << line;
}
