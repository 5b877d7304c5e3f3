#include "answers.h"

#include <QJsonArray>
#include <QUuid>

namespace sandbox {
namespace {

QString timeText(const QDateTime& time) {
    return time.isValid() ? time.toString("yyyy-MM-dd HH:mm:ss") : "";
}

QJsonObject envelope(int status, const QString& info, const QJsonValue& data) {
    return {{"info", info},
            {"status", status},
            {"data", data},
            {"request_id", QUuid::createUuid().toString(QUuid::Id128)}};
}

/// The addresses at which a payment page has done its work.
QJsonObject monitor() {
    return {{"sub_string", QJsonArray{"/payment/success", "payment/cancel", "payment/error"}}};
}

/// Every order has the same invented payer, since the real one's details are not kept.
QJsonObject payerDetails() {
    const QJsonObject address{{"postal_code", "00000"},
                              {"admin_area_1", "CA"},
                              {"admin_area_2", "Testville"},
                              {"country_code", "US"},
                              {"address_line_1", "1 Sandbox Lane"}};
    const QJsonObject shipping{{"name", QJsonObject{{"full_name", "Sandy Box"}}},
                               {"address", address}};
    const QJsonObject payer{{"name", QJsonObject{{"surname", "Box"}, {"given_name", "Sandy"}}},
                            {"address", QJsonObject{{"country_code", "US"}}},
                            {"payer_id", "SANDBOXPAYER"},
                            {"email_address", "sandy@example.com"}};
    return {{"shipping", shipping}, {"paypal_payer", payer}};
}

QJsonObject riskRemark(const Order& order) {
    const QJsonObject place{
        {"zip", "00000"}, {"city", "Testville"}, {"state", "CA"}, {"country", "US"}};
    return {{"ip2_city", place},
            {"ip_geo_city", "Testville"},
            {"account_type", "sandbox"},
            {"ip_geo_region", "CA"},
            {"ip_geo_status", 1},
            {"ip_geo_vendor", "sandbox"},
            {"kyc_max_level", "0"},
            {"has_inner_risk", 0},
            {"ip_geo_country", "US"},
            {"ip_geo_err_msg", ""},
            {"inner_risk_pass", 1},
            {"ip_geo_timestamp", QString::number(order.createdAt.toSecsSinceEpoch())},
            {"paypal_account_id", 1}};
}

} // namespace

QJsonObject successEnvelope(const QJsonObject& data) {
    return envelope(1, "OK", data);
}

QJsonObject refusalEnvelope(const QString& reason) {
    return envelope(0, reason, QJsonValue::Null);
}

QJsonObject payPalData(const Order& order, const QString& pageUrl) {
    return {{"step", "webview"},
            {"order_no", order.number},
            {"app_order_id", order.purchase.appOrderId},
            {"url", pageUrl},
            {"monitor", monitor()}};
}

QJsonObject cardData(const Order& order, const QString& pageUrl) {
    const QJsonObject helper{{"sub_string", "/checkout/"},
                             {"content", "This is a test payment. No money moves."}};
    return {{"step", order.isPaid() ? "complete" : "webview"},
            {"order_no", order.number},
            {"app_order_id", order.purchase.appOrderId},
            {"status", static_cast<int>(order.status)},
            {"source_name", "sandbox"},
            {"url", order.isPaid() ? "" : pageUrl},
            {"monitor", monitor()},
            {"helpers", QJsonArray{helper}}};
}

QJsonObject orderData(const Order& order) {
    return {{"order_no", order.number},
            {"request_id", order.number},
            {"app_id", 1},
            {"user_id", 1},
            {"card_id", ""},
            {"app_order_id", order.purchase.appOrderId},
            {"currency", order.purchase.currency},
            {"amount", order.purchase.amount},
            {"fee", "0"},
            {"net_amount", order.purchase.amount},
            {"status", static_cast<int>(order.status)},
            {"is_callback", order.isPaid() ? 1 : 0},
            {"pay_at", timeText(order.paidAt)},
            {"app_data", payerDetails()},
            {"app_remark", ""},
            {"remark", riskRemark(order)},
            {"created_at", timeText(order.createdAt)},
            {"source_group", order.purchase.method}};
}

} // namespace sandbox
