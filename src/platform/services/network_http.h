#pragma once

#include "platform/services/http.h"

#include <QNetworkAccessManager>

/// Real HTTP. A certificate that cannot be verified fails the request.
class NetworkHttp : public Http {
public:
    std::unique_ptr<HttpCall> send(const HttpRequest& request, Callback done) override;

private:
    /// Made by the first request, to keep it out of the launch.
    std::optional<QNetworkAccessManager> network;
};
