// The three requests to the payment service, and the retries that they share.

#include "payclient/encryption.h"
#include "payclient/web_post.h"
#include "platform/debug_log.h"
#include "platform/platform.h"

#include <QHostAddress>

namespace {

/// Why nothing may be sent with these settings, or empty text.
QString settingsProblem() {
    const std::pair<const char*, QString> required[] = {
        {"DECANT_PAYMENT_URL", WebPost::url()},
        {"DECANT_PAYMENT_APP_KEY", WebPost::app_key()},
        {"DECANT_PAYMENT_SECRET", WebPost::app_secrect()},
    };
    QStringList missing;
    for (const auto& [name, value] : required) {
        if (value.isEmpty())
            missing.append(name);
    }
    if (!missing.isEmpty())
        return "Missing payment setting: " + missing.join(", ");

    const QUrl base(WebPost::url());
    const bool isLoopback = base.host() == "localhost" || QHostAddress(base.host()).isLoopback();
    if (base.scheme() != "https" && !(base.scheme() == "http" && isLoopback))
        return "DECANT_PAYMENT_URL must be an https address, or an http address on loopback";
    return {};
}

void call(const WebPost::Callback& callback) {
    if (callback)
        callback();
}

} // namespace

QString WebPost::url() {
    return platform().settings.paymentUrl;
}

QString WebPost::app_key() {
    return platform().settings.paymentAppKey;
}

QString WebPost::app_secrect() {
    return platform().settings.paymentSecret;
}

Sequence WebPost::PaypalPaying(float amount, Callback onComplete, Callback onFailed) {
    const RequestKind kind{
        .path = "/payments/paypal",
        .isPayment = true,
        .context = "Paypal Payment",
        .processAnswer = ProcessPaypalPostResponse,
        .latest = &parameters,
    };
    const auto fields = [amount] { return paymentParameters(amount); };
    return send(kind, fields, std::move(onComplete), std::move(onFailed));
}

Sequence WebPost::CreditCardPaying(float amount, QString cardNum, QString cvc, QString year,
                                   QString month, QString firstName, QString lastName,
                                   QString email, Callback onComplete, Callback onFailed) {
    const RequestKind kind{
        .path = "/payments/credit_card",
        .isPayment = true,
        .context = "Credit Card Payment",
        .processAnswer = ProcessCreditCardPostResponse,
        .latest = &creditCardParameters,
    };
    const ParameterMap card{
        {"card_number", cardNum},
        {"cvc", cvc},
        {"year", year},
        {"month", month},
        {"first_name", firstName},
        {"last_name", lastName},
        {"email", email},
    };
    const auto fields = [amount, card] { return paymentParameters(amount) + card; };
    return send(kind, fields, std::move(onComplete), std::move(onFailed));
}

Sequence WebPost::CheckOrder(Callback onComplete, Callback onFailed) {
    const RequestKind kind{
        .path = "/client/orders/query",
        .isPayment = false,
        .context = "Check order",
        .processAnswer = ProcessCheckOrderPostResponse,
        .latest = &checkParameters,
    };
    const auto fields = [] { return commonParameters() << Parameter{"order_no", order_no}; };
    return send(kind, fields, std::move(onComplete), std::move(onFailed));
}

ParameterMap WebPost::commonParameters() {
    return {
        {"timestamp", GetTimeStamp()},
        {"nonce", GetRandomNonce()},
        {"app_key", app_key()},
        {"app_user_id", GetUserIdShort()},
    };
}

ParameterMap WebPost::paymentParameters(float amount) {
    return commonParameters() + ParameterMap{
                                    {"app_order_id", GenerateOrderId()},
                                    {"currency", currency},
                                    {"amount", amount},
                                    {"callback_url", url() + "/payment/success"},
                                    {"country", "US"},
                                };
}

HttpRequest WebPost::signedRequest(const RequestKind& kind, ParameterMap fields) {
    fields.prepend({"signature", Encryption::GenerateSignature(fields)});
    if (kind.isPayment)
        return {.url = url() + kind.path, .form = formBody(fields)};
    return {.url = url() + kind.path + '?' + queryString(fields),
            .timeout = std::chrono::seconds(RequestTimeout)};
}

Sequence WebPost::send(RequestKind kind, std::function<ParameterMap()> makeParameters,
                       Callback onComplete, Callback onFailed) {
    if (!platform().device->isOnline()) {
        ShowErrorMessage("Network connection unavailable");
        co_return;
    }
    if (const QString problem = settingsProblem(); !problem.isEmpty()) {
        ShowErrorMessage(problem);
        call(onFailed);
        co_return;
    }

    const auto fields = std::make_shared<const ParameterMap>(makeParameters());
    *kind.latest = fields;
    const HttpRequest request = signedRequest(kind, *fields);

    float retryDelay = InitialRetryDelay;
    for (int retryCount = 0; retryCount < MaxRetries; ++retryCount) {
        if (retryCount > 0) {
            co_await seconds(retryDelay);
            retryDelay = std::min(2 * retryDelay, MaxRetryDelay);
        }
        const HttpResponse response = co_await responseTo(request);
        if (!response.succeeded()) {
            HandleRequestError(response, retryCount);
        } else if (kind.processAnswer(response, kind.context)) {
            call(onComplete);
            co_return;
        }
    }

    ShowErrorMessage(kind.isPayment ? "Please check the network connection"
                                    : "Unable to Pay, please check the network connection");
    call(onFailed);
}

void WebPost::HandleRequestError(const HttpResponse& request, int retryCount) {
    QString reason = QString("Network Error (%1)").arg(request.status);
    if (request.error == HttpResponse::unresolvedHostError)
        reason = "can not reach server";
    else if (request.error == HttpResponse::timeoutError)
        reason = "Time out";
    ShowErrorMessage(QString("Request failed (%1/%2): %3 - Order not found")
                         .arg(retryCount + 1)
                         .arg(MaxRetries)
                         .arg(reason));
}

void WebPost::ShowErrorMessage(const QString& message) {
    debugLog::error(message);
}
