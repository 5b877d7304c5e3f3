#pragma once

#include <QQuickItem>

/// What EngineWebView puts on screen. The scene supplies the web engine and the close button, and
/// reports through the signals.
class WebSheet : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor NOTIFY backgroundColorChanged)

public:
    /// Only http and https addresses are ever opened.
    Q_INVOKABLE static bool isWebAddress(const QUrl& url) {
        return url.isValid() && (url.scheme() == "https" || url.scheme() == "http");
    }

    QColor backgroundColor;

Q_SIGNALS:
    void backgroundColorChanged();
    void loadRequested(const QUrl& url);

    void pageStarted(const QUrl& url);
    void progressChanged(qreal progress);
    void pageFinished(int statusCode, const QUrl& url);
    void loadFailed(int errorCode, const QString& message, const QUrl& url);
    void closeRequested();
};
