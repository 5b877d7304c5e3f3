#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct HttpRequest {
    QString url;
    /// With a form the request is a POST, and is never sent on to a redirect's target. Without
    /// one it is a GET.
    std::optional<QByteArray> form = std::nullopt;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError };

    static constexpr auto unresolvedHostError = "Cannot resolve destination host";
    static constexpr auto timeoutError = "Request timeout";

    Result result = Result::ConnectionError;
    /// The HTTP status, or 0 when none arrived.
    qint64 status = 0;
    /// What went wrong. It never quotes the address, whose query may hold a key.
    QString error = {};
    QByteArray body = {};

    bool succeeded() const { return result == Result::Success; }
};

/// A request under way. Destroying it cancels the request.
class HttpCall {
public:
    virtual ~HttpCall() = default;
};

class Http {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    /// `done` is called once, from the event loop, and may destroy the call.
    [[nodiscard]] virtual std::unique_ptr<HttpCall> send(const HttpRequest& request,
                                                         Callback done) = 0;
};
