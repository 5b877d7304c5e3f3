#include "platform/web/engine_web_view.h"

#include "platform/failure.h"
#include "platform/scene/templates.h"

#include <QPropertyAnimation>

EngineWebView::EngineWebView(QUrl sheetFile, QQuickItem* parent)
    : source(std::move(sheetFile)), host(parent) {}

EngineWebView::~EngineWebView() {
    if (!sheet)
        return;
    sheet->setVisible(false);
    sheet->deleteLater();
}

void EngineWebView::setFrame(const QRectF& frame) {
    area = frame;
    applyLook();
}

void EngineWebView::setBackgroundColor(const QColor& color) {
    background = color;
    applyLook();
}

void EngineWebView::show(Transition transition) {
    createSheet();
    sheet->setEnabled(true);
    fadeTo(1, transition);
}

void EngineWebView::hide(Transition transition) {
    if (!sheet)
        return;
    sheet->setEnabled(false);
    fadeTo(0, transition);
}

void EngineWebView::load(const QString& url) {
    createSheet();
    if (WebSheet::isWebAddress(url))
        Q_EMIT sheet->loadRequested(url);
    else
        Q_EMIT sheet->loadFailed(0, "Only http and https pages can be opened", url);
}

void EngineWebView::createSheet() {
    if (sheet)
        return;
    QQmlComponent original(qmlEngine(host), source);
    if (!original.isReady())
        throw Failure(original.errorString());
    sheet = copyOf<WebSheet>(original, *host);
    sheet->setEnabled(false);
    sheet->setOpacity(0);
    applyLook();
    reportEvents();
}

void EngineWebView::applyLook() {
    if (!sheet)
        return;
    sheet->setPosition(area.topLeft());
    sheet->setSize(area.size());
    sheet->backgroundColor = background;
    Q_EMIT sheet->backgroundColorChanged();
}

void EngineWebView::reportEvents() {
    // Queued, so that a listener never destroys the view from inside the web engine's own call.
    const auto report = [this](auto signal, auto tell) {
        connect(sheet.data(), signal, this, tell, Qt::QueuedConnection);
    };
    report(&WebSheet::pageStarted, [this](const QUrl& url) {
        if (listener)
            listener->OnPageStarted(this, url.toString());
    });
    report(&WebSheet::progressChanged, [this](qreal progress) {
        if (listener)
            listener->OnPageProgressChanged(this, float(progress));
    });
    report(&WebSheet::pageFinished, [this](int statusCode, const QUrl& url) {
        if (listener)
            listener->OnPageFinished(this, statusCode, url.toString());
    });
    report(&WebSheet::loadFailed, [this](int code, const QString& message, const QUrl& url) {
        if (listener)
            listener->OnLoadingErrorReceived(this, code, message, url.toString());
    });
    report(&WebSheet::closeRequested, [this] {
        const QPointer<EngineWebView> stillThere = this;
        if ((!listener || listener->OnWebViewShouldClose(this)) && stillThere)
            hide({.fade = false, .seconds = 0});
    });
}

void EngineWebView::fadeTo(qreal opacity, Transition transition) {
    auto* animation = new QPropertyAnimation(sheet, "opacity", sheet);
    animation->setEndValue(opacity);
    animation->setDuration(transition.fade ? qRound(transition.seconds * 1000) : 0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
