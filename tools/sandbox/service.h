#pragma once

#include "order_book.h"
#include "signed_request.h"

namespace sandbox {

/// What the API and the payment pages have in common.
struct Service {
    QString origin; ///< Such as http://127.0.0.1:8080.
    Credentials credentials;
    OrderBook orders;
};

inline const std::string apiPath = "/api/v1";

/// Adds the three signed requests that the game makes.
void serveApi(httplib::Server& server, Service& service);

/// Adds the pages that the player sees in the game's web view.
void serveCheckout(httplib::Server& server, Service& service);

QString checkoutUrl(const Service& service, const Order& order);

} // namespace sandbox
