#include "payclient/order_id_validator.h"

#include "payclient/web_post.h"
#include "platform/debug_log.h"

#include <QRandomGenerator>

namespace {

constexpr int orderIdLimit = 32;
constexpr int userIdLength = 8;

int randomUserId() {
    return QRandomGenerator::global()->bounded(1, 999999);
}

/// Logs an order id, and gives its length.
qsizetype report(const QString& id, const QString& name, const QString& nameInError) {
    debugLog::info(QString("Order ID %1: %2 (Length: %3)").arg(name, id).arg(id.size()));
    if (id.size() > orderIdLimit) {
        debugLog::error(
            QString("Order ID %1 exceeds 32 characters: %2").arg(nameInError).arg(id.size()));
    }
    return id.size();
}

void checkUserIds() {
    debugLog::info("=== User ID Length Consistency Test ===");
    for (int i = 0; i < 10; ++i) {
        const QString user = QString::number(randomUserId());
        const QString id = WebPost::GetUserIdShort(user);
        debugLog::info(QString("User ID %1 -> %2 (Length: %3)").arg(user, id).arg(id.size()));
        if (id.size() != userIdLength)
            debugLog::error(QString("User ID length is not 8: %1").arg(id.size()));
    }
}

void reportStatistics(const QList<qsizetype>& lengths) {
    const auto [shortest, longest] = std::ranges::minmax(lengths);
    const float average = std::accumulate(lengths.begin(), lengths.end(), 0.F) / lengths.size();
    debugLog::info("=== Statistics ===");
    debugLog::info(QString("Total Order IDs: %1").arg(lengths.size()));
    debugLog::info(QString("Max Length: %1").arg(longest));
    debugLog::info(QString("Min Length: %1").arg(shortest));
    debugLog::info("Average Length: " + QString::number(average, 'f', 1));
    debugLog::info(
        QString("All IDs within 32 chars: %1").arg(longest <= orderIdLimit ? "True" : "False"));
}

} // namespace

void OrderIdValidator::ValidateOrderIdLength() {
    debugLog::info("=== Order ID Length Validation ===");
    QList<qsizetype> lengths;
    for (int i = 1; i <= 10; ++i)
        lengths += report(WebPost::GenerateOrderId(), QString::number(i), QString::number(i));
    for (int i = 0; i < 5; ++i) {
        const int user = randomUserId();
        lengths += report(WebPost::GenerateOrderId(user), QString("(userId=%1)").arg(user),
                          QString("with userId %1").arg(user));
    }
    checkUserIds();
    reportStatistics(lengths);
    debugLog::info("=== Validation Complete ===");
}
