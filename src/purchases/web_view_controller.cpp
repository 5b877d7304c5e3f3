// The life of the one web view.

#include "purchases/web_view_controller.h"

#include "platform/debug_log.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "purchases/store_purchases.h"

Sequence WebViewController::CreateWebViewAsync() {
    co_await nextFrame();
    Creat();
    isWebViewReady = true;
    debugLog::info("WebView pre-created successfully");
}

void WebViewController::OpenUrl(const QString& url, const std::optional<QString>& orderNumber) {
    // Returning here leaves a page already on show, and its lock, untouched.
    if (url.isEmpty()) {
        debugLog::error("URL is null or empty");
        return;
    }
    ForceRecreateWebView();
    // Without an order number this also clears the one left by the previous page.
    shownOrder = orderNumber;
    // Left under the page, it would take keys, and come back ready to pay a second time.
    StorePurchases::instance->creditCardPanel->setVisible(false);
    LoadUrlImmediately(url);
}

void WebViewController::OpenPayPalPayment(const QString& url, Callback onSuccess, Callback onCancel,
                                          Callback onError) {
    // Stored before OpenUrl, so they are in place when the page begins to load.
    onPaymentSuccess = std::move(onSuccess);
    onPaymentCancel = std::move(onCancel);
    onPaymentError = std::move(onError);
    OpenUrl(url);
}

void WebViewController::Creat() {
    // This clears isWebViewReady if there was a view, so callers set the flag only after Creat
    // returns.
    DestroyWebView();
    webView = platform().createWebView(this);
    webView->setFrame(boundingRect());
    EnsureTransparentBackground();
    webView->setListener(this);
}

void WebViewController::ForceRecreateWebView() {
    debugLog::info("Force recreating WebView...");
    Creat();
    isWebViewReady = true;
    debugLog::info("WebView recreated successfully");
}

void WebViewController::LoadUrlImmediately(const QString& url) {
    try {
        // OpenUrl has just made a view; this covers a caller that comes here directly.
        if (!webView || !isWebViewReady) {
            Creat();
            isWebViewReady = true;
        }
        EnsureTransparentBackground();
        webView->show({.fade = true, .seconds = 0.05});
        // Taken before the load, so the shop is already busy when the page can first report
        // something. emplace releases an older lock before taking the new one, so a page is not
        // counted twice.
        whilePageIsShown.emplace();
        webView->load(url);
        debugLog::info("Loading URL: " + url);
    } catch (const Failure& failure) {
        debugLog::error("Error loading URL: " + failure.message());
    }
}

void WebViewController::EnsureTransparentBackground() {
    if (webView)
        webView->setBackgroundColor(Qt::transparent);
}

void WebViewController::DestroyWebView() {
    if (!webView)
        return;
    // Taking the view out first leaves webView null, so a nested call during hide would return at
    // the check above. The local owner frees the view on every way out.
    const std::unique_ptr<WebView> view = std::move(webView);
    isWebViewReady = false;
    // Released before the platform calls, so a failure in them cannot leave the shop busy.
    whilePageIsShown.reset();
    try {
        view->hide({.fade = false, .seconds = 0.4});
        view->setListener(nullptr);
        debugLog::info("WebView destroyed.");
    } catch (const Failure& failure) {
        debugLog::error("Error destroying WebView: " + failure.message());
    }
}

void WebViewController::geometryChange(const QRectF& now, const QRectF& before) {
    Component::geometryChange(now, before);
    // There is no view between DestroyWebView and the next Creat, which takes the current bounds
    // itself.
    if (webView)
        webView->setFrame(boundingRect());
}
