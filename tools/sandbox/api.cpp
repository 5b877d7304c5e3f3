#include "answers.h"
#include "refusal.h"
#include "service.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace sandbox {
namespace {

constexpr auto cardThatPaysAtOnce = "4242424242424242";
constexpr auto cardThatNeedsAPage = "4000000000003220";

Purchase readPurchase(const Service& service, const SignedRequest& request, const QString& method) {
    const QString aboveZero = R"((?=.*[1-9])[0-9]+(\.[0-9]{1,2})?)";
    // The page redirects to the callback, and must never lead the player off this machine.
    const QString ownAddress = QRegularExpression::escape(service.origin) + "/[!-~]*";

    request.field("country", "[A-Z]{2}");
    return {.method = method,
            .appUserId = request.field("app_user_id"),
            .appOrderId = request.field("app_order_id"),
            .amount = request.field("amount", aboveZero),
            .currency = request.field("currency", "[A-Z]{3}"),
            .callbackUrl = request.field("callback_url", ownAddress)};
}

void checkCardDetails(const SignedRequest& request) {
    request.field("cvc", "[0-9]{3,4}");
    request.field("year", "[0-9]{4}");
    request.field("month", "0?[1-9]|1[0-2]");
    request.field("first_name");
    request.field("last_name");
    request.field("email", ".*"); // The player may leave it empty.
}

QJsonObject payWithPayPal(Service& service, const SignedRequest& request) {
    const Order order = service.orders.place(readPurchase(service, request, "paypal"));
    return payPalData(order, checkoutUrl(service, order));
}

QJsonObject payByCard(Service& service, const SignedRequest& request) {
    const Purchase purchase = readPurchase(service, request, "credit_card");
    checkCardDetails(request);
    const QString card = request.field("card_number");
    if (card != cardThatPaysAtOnce && card != cardThatNeedsAPage)
        throw Refusal{PaymentRequired, "Card declined"};

    Order order = service.orders.place(purchase);
    if (card == cardThatPaysAtOnce)
        order = service.orders.settle(order.number, OrderStatus::Paid).value();
    return cardData(order, checkoutUrl(service, order));
}

QJsonObject queryOrder(Service& service, const SignedRequest& request) {
    const QString user = request.field("app_user_id");
    const auto order = service.orders.find(request.field("order_no"));
    if (!order || order->purchase.appUserId != user)
        throw Refusal{NotFound, "Order not found"};
    return orderData(*order);
}

using Operation = QJsonObject (*)(Service&, const SignedRequest&);

/// Lets only signed requests through to the operation, and puts what comes of it in an envelope.
httplib::Server::Handler endpoint(Service& service, Operation operation) {
    return [&service, operation](const httplib::Request& request, httplib::Response& response) {
        QJsonObject answer;
        try {
            const SignedRequest signedRequest(request, service.credentials);
            answer = successEnvelope(operation(service, signedRequest));
        } catch (const Refusal& refusal) {
            response.status = refusal.status;
            answer = refusalEnvelope(refusal.reason);
        }
        const QByteArray json = QJsonDocument(answer).toJson(QJsonDocument::Compact);
        response.set_content(json.toStdString(), "application/json");
    };
}

} // namespace

void serveApi(httplib::Server& server, Service& service) {
    server.Post(apiPath + "/payments/paypal", endpoint(service, payWithPayPal));
    server.Post(apiPath + "/payments/credit_card", endpoint(service, payByCard));
    server.Get(apiPath + "/client/orders/query", endpoint(service, queryOrder));
}

} // namespace sandbox
