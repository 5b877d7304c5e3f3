#pragma once

#include "order_book.h"

#include <QJsonObject>

/// The JSON that the API answers with. The game reads few of these fields, but all are sent, so
/// that its records are tried against whole answers.
namespace sandbox {

QJsonObject successEnvelope(const QJsonObject& data);
QJsonObject refusalEnvelope(const QString& reason);

QJsonObject payPalData(const Order& order, const QString& pageUrl);
QJsonObject cardData(const Order& order, const QString& pageUrl);
QJsonObject orderData(const Order& order);

} // namespace sandbox
