// What the pages of a payment tell the game.

#include "payclient/web_post.h"
#include "platform/debug_log.h"
#include "purchases/store_purchases.h"
#include "purchases/web_view_controller.h"

namespace {

/// The addresses that end a payment. The first row that matches decides.
struct Ending {
    const char* fragment;
    const char* otherFragment;
    const char* logLine;
    WebViewController::Callback WebViewController::*callback;
    bool checksOrder;
};

constexpr Ending endings[] = {
    {"/paypal/return", "/payment/success", "PayPal payment successful!",
     &WebViewController::onPaymentSuccess, true},
    {"paypal/cancel", "payment/cancel", "PayPal payment cancelled!",
     &WebViewController::onPaymentCancel, false},
    {"paypal/error", "payment/error", "PayPal payment error!", //
     &WebViewController::onPaymentError, false},
};

} // namespace

void WebViewController::CheckPayPalPaymentCallback(const QString& url) {
    if (url.isEmpty())
        return;
    debugLog::info("Checking PayPal callback: " + url);

    for (const Ending& ending : endings) {
        if (!url.contains(ending.fragment) && !url.contains(ending.otherFragment))
            continue;
        debugLog::info(ending.logLine);
        if (const Callback& callback = this->*ending.callback)
            callback();
        if (ending.checksOrder)
            CheckOrderStatus();
        DestroyWebView();
        return;
    }
}

void WebViewController::CheckOrderStatus() {
    if (shownOrder)
        WebPost::order_no = *shownOrder;
    startSequence(checkOrder());
}

Sequence WebViewController::checkOrder() {
    const ShopLock lock;
    const Callback onComplete = [order = WebPost::order_no] {
        debugLog::info("Order check completed successfully");
        StorePurchases::instance->handlePaidOrder(order);
    };
    const Callback onFailed = [] { debugLog::info("Order check failed"); };
    co_await WebPost::CheckOrder(onComplete, onFailed);
    // Whatever the check found, the payer may have paid, and is not invited to pay again.
    StorePurchases::instance->closeCheckout();
}

void WebViewController::OnPageStarted(WebView*, const QString& url) {
    debugLog::info("Page Started: " + url);
    debugLog::info("url Started: " + url);
    CheckPayPalPaymentCallback(url);
}

void WebViewController::OnPageProgressChanged(WebView*, float progress) {
    debugLog::info("Page Progress: " + QString::number(progress * 100, 'f', 1) + '%');
}

void WebViewController::OnPageFinished(WebView*, int statusCode, const QString& url) {
    debugLog::info("Page Finished: " + url + ", Status Code: " + QString::number(statusCode));
    CheckPayPalPaymentCallback(url);
}

void WebViewController::OnLoadingErrorReceived(WebView*, int errorCode, const QString& errorMessage,
                                               const QString&) {
    debugLog::error("Error: " + QString::number(errorCode) + ", Message: " + errorMessage);
    if (onPaymentError)
        onPaymentError();
    DestroyWebView();
}

bool WebViewController::OnWebViewShouldClose(WebView*) {
    debugLog::info("WebView closed by user");
    if (onPaymentCancel)
        onPaymentCancel();
    DestroyWebView();
    return true;
}
