#pragma once

#include "platform/scene/component.h"
#include "platform/web/web_view.h"
#include "purchases/shop_lock.h"

/// Shows payment pages, one at a time, and watches their addresses for the end of the payment.
/// It fills the screen, and so does its view.
class WebViewController : public Component, public WebViewListener {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void()>;

    static inline QPointer<WebViewController> instance;

    std::unique_ptr<WebView> webView;
    bool isWebViewReady = false;
    Callback onPaymentSuccess;
    Callback onPaymentCancel;
    Callback onPaymentError;

    // web_view_controller.cpp
    ~WebViewController() override { DestroyWebView(); }
    void onStarted() override { startSequence(CreateWebViewAsync()); }
    /// Shows a page in a fresh view. If it ends in success, that order is checked; without an
    /// order number, the one that the payment client has kept.
    void OpenUrl(const QString& url, const std::optional<QString>& orderNumber = std::nullopt);
    void OpenPayPalPayment(const QString& url, Callback onSuccess, Callback onCancel,
                           Callback onError);
    void Creat();
    void ForceRecreateWebView();
    void LoadUrlImmediately(const QString& url);
    void EnsureTransparentBackground();
    void DestroyWebView();

    // page_events.cpp
    void CheckPayPalPaymentCallback(const QString& url);
    void CheckOrderStatus();
    void OnPageStarted(WebView* view, const QString& url) override;
    void OnPageProgressChanged(WebView* view, float progress) override;
    void OnPageFinished(WebView* view, int statusCode, const QString& url) override;
    void OnLoadingErrorReceived(WebView* view, int errorCode, const QString& errorMessage,
                                const QString& payload) override;
    bool OnWebViewShouldClose(WebView* view) override;

private:
    void onCreated() override { instance = this; }
    void geometryChange(const QRectF& now, const QRectF& before) override;
    Sequence CreateWebViewAsync();
    static Sequence checkOrder();

    /// The order whose page is shown. A later answer may have replaced the payment client's.
    std::optional<QString> shownOrder;
    std::optional<ShopLock> whilePageIsShown;
};
