#pragma once

#include "platform/web/web_sheet.h"
#include "platform/web/web_view.h"

#include <QPointer>

/// The real web view. It costs nothing until it is first shown: only then is the sheet's QML file
/// loaded, and the web engine with it.
class EngineWebView : public QObject, public WebView {
public:
    EngineWebView(QUrl sheetFile, QQuickItem* parent);
    ~EngineWebView() override;

    void setFrame(const QRectF& frame) override;
    void setBackgroundColor(const QColor& color) override;
    void show(Transition transition) override;
    void hide(Transition transition) override;
    void load(const QString& url) override;

private:
    void createSheet();
    void applyLook();
    void reportEvents();
    void fadeTo(qreal opacity, Transition transition);

    QUrl source;
    QQuickItem* host;
    QRectF area;
    QColor background = Qt::white;
    QPointer<WebSheet> sheet;
};
