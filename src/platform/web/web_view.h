#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QQuickItem;
class WebView;

/// Hears a web view's events, on the main thread. A handler may destroy the view.
class WebViewListener {
public:
    virtual ~WebViewListener() = default;

    /// Every address that the view is sent to starts one page, the target of a redirect included.
    virtual void OnPageStarted(WebView* view, const QString& url) = 0;
    virtual void OnPageProgressChanged(WebView* view, float progress) = 0;
    virtual void OnPageFinished(WebView* view, int statusCode, const QString& url) = 0;
    /// The payload is the address that failed to load. A first page that is refused or never
    /// arrives has failed too.
    virtual void OnLoadingErrorReceived(WebView* view, int errorCode, const QString& errorMessage,
                                        const QString& payload) = 0;
    /// The player wants the view closed. Answers whether it may close.
    virtual bool OnWebViewShouldClose(WebView* view) = 0;
};

/// An in-app web view. It starts hidden. What cannot be done throws a Failure.
class WebView {
public:
    struct Transition {
        bool fade;
        double seconds;
    };

    virtual ~WebView() = default;

    /// Hooks all five events, or unhooks them when given none.
    void setListener(WebViewListener* hooked) { listener = hooked; }

    virtual void setFrame(const QRectF& frame) = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
    virtual void show(Transition transition) = 0;
    virtual void hide(Transition transition) = 0;
    virtual void load(const QString& url) = 0;

protected:
    WebViewListener* listener = nullptr;
};
