// What the client does with each answer of the payment service. An answer holds the payer's name
// and address, so its body is never logged.

#include "payclient/order_answer.h"
#include "payclient/web_post.h"
#include "platform/debug_log.h"
#include "platform/storage/json_reader.h"
#include "purchases/store_purchases.h"
#include "purchases/web_view_controller.h"

namespace {

/// Runs the steps for an answer. A Failure in any of them makes the attempt a failed one.
bool process(const QString& context, const char* failureSuffix, const auto& steps) {
    debugLog::info(context + ": an answer arrived");
    try {
        return steps();
    } catch (const Failure& failure) {
        debugLog::error("Response processing failed: " + failure.message() + failureSuffix);
        return false;
    }
}

template <class Data>
ResponseEnvelope<Data> answerWithData(const HttpResponse& response) {
    const auto answer = json::parse<ResponseEnvelope<Data>>(response.body);
    if (!answer.data)
        throw Failure("the answer has no data");
    return answer;
}

void openPage(const QString& url, const QString& orderNumber) {
    if (!WebViewController::instance)
        throw Failure("there is no web view controller");
    WebViewController::instance->OpenUrl(url, orderNumber);
    WebPost::order_no = orderNumber;
}

} // namespace

bool WebPost::ProcessPaypalPostResponse(const HttpResponse& request, const QString& context) {
    return process(context, "", [&request] {
        const PaypalPaymentResponseJson answer = answerWithData<PaypalPaymentData>(request);
        openPage(answer.data->url, answer.data->order_no);
        return answer.status == 1;
    });
}

bool WebPost::ProcessCreditCardPostResponse(const HttpResponse& request, const QString& context) {
    return process(context, "", [&request] {
        const CreditCardResponseJson answer = answerWithData<CreditCardData>(request);
        if (answer.data->isComplete()) {
            if (!StorePurchases::instance)
                throw Failure("there is no purchase controller");
            StorePurchases::instance->handlePaidOrder(answer.data->order_no);
            return true;
        }

        const bool asksForPage = answer.data->step == "webview";
        if (asksForPage)
            debugLog::info("Open WebView: " + answer.data->url);
        openPage(answer.data->url, answer.data->order_no);
        return asksForPage;
    });
}

bool WebPost::ProcessCheckOrderPostResponse(const HttpResponse& request, const QString& context) {
    return process(context, " - Order not found", [&request] {
        const QByteArray body = request.body.trimmed();
        if (body.isEmpty() || body == "null") {
            debugLog::error("Response is null - Order not found");
            return false;
        }
        const auto answer = json::parse<CheckOrderResponseData>(body);
        if (!answer.data) {
            debugLog::error("Response data is null - Order not found");
            return false;
        }
        if (answer.data->status != CheckOrderData::paid) {
            debugLog::info("Order status is not 3 - Order not found");
            return false;
        }
        return answer.status == 1;
    });
}
