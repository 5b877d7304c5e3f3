/*
 * Sends each request through one shared network manager and wraps the reply in a NetworkCall that
 * owns it. When the reply finishes, it is turned into an HttpResponse and handed to the callback.
 * Destroying the call cuts that connection first, so a cancelled request does not report back.
 */
#include "platform/services/network_http.h"

#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>

namespace {

QString connectionError(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return HttpResponse::unresolvedHostError;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // Only the time-out aborts a reply that is awaited.
        return HttpResponse::timeoutError;
    default:
        return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    }
}

HttpResponse responseOf(QNetworkReply& reply) {
    HttpResponse response;
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before the network error, because Qt reports an error for a status such as 404 as
    // well. A form answered with 302 also lands here, as its redirect is not followed.
    if (response.status >= 300) {
        response.result = HttpResponse::Result::ProtocolError;
        response.error = "HTTP status " + QString::number(response.status);
    } else if (reply.error() != QNetworkReply::NoError) {
        response.error = connectionError(reply.error());
    } else {
        response.result = HttpResponse::Result::Success;
    }
    if (reply.isOpen())
        response.body = reply.readAll();
    return response;
}

class NetworkCall : public HttpCall {
public:
    NetworkCall(QNetworkReply* sent, std::chrono::milliseconds timeout, Http::Callback done)
        : reply(sent) {
        // The reply is the timer's context, so the timer lapses if the reply is deleted first.
        // Otherwise abort makes a running reply finish with OperationCanceledError.
        QTimer::singleShot(timeout, reply, &QNetworkReply::abort);
        finished =
            QObject::connect(reply, &QNetworkReply::finished, reply,
                             [sent, callback = std::move(done)] { callback(responseOf(*sent)); });
    }

    ~NetworkCall() override {
        // Must precede abort, which emits finished and would run the callback from inside this
        // destructor.
        QObject::disconnect(finished);
        if (reply->isRunning())
            reply->abort();
        // The callback may destroy this call while the reply is still emitting finished, so the
        // reply must outlive that signal.
        reply->deleteLater();
    }

private:
    QNetworkReply* reply;
    QMetaObject::Connection finished;
};

} // namespace

std::unique_ptr<HttpCall> NetworkHttp::send(const HttpRequest& request, Callback done) {
    if (!network)
        network.emplace();

    QNetworkRequest outgoing{QUrl(request.url)};
    if (request.form) {
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::ManualRedirectPolicy);
    }
    QNetworkReply* reply =
        request.form ? network->post(outgoing, *request.form) : network->get(outgoing);
    return std::make_unique<NetworkCall>(reply, request.timeout, std::move(done));
}
