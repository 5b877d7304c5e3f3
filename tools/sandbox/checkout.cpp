#include "pages.h"
#include "refusal.h"
#include "service.h"

namespace sandbox {
namespace {

using httplib::Request;
using httplib::Response;
using Handler = httplib::Server::Handler;

// The game closes its web view at the first address that looks like an ending, such as one with
// "payment/cancel" in it. So a page and its buttons live under a path that never does.
const std::string checkoutPath = "/checkout/";

const std::string successPath = apiPath + "/payment/success";
const std::string cancelPath = apiPath + "/payment/cancel";
const std::string errorPath = apiPath + "/payment/error";

QString orderNumber(const Request& request) {
    return QString::fromStdString(request.matches[1]);
}

void show(Response& response, const QString& page) {
    response.set_content(page.toStdString(), "text/html; charset=utf-8");
}

void showNotFound(Response& response) {
    response.status = NotFound;
    show(response, messagePage("Order not found"));
}

Handler orderPage(const Service& service) {
    return [&service](const Request& request, Response& response) {
        if (const auto order = service.orders.find(orderNumber(request)))
            show(response, checkoutPage(*order, checkoutUrl(service, *order)));
        else
            showNotFound(response);
    };
}

std::string destination(const Service& service, const Order& order, OrderStatus outcome) {
    if (outcome == OrderStatus::Paid)
        return order.purchase.callbackUrl.toStdString();
    return service.origin.toStdString() + (outcome == OrderStatus::Failed ? errorPath : cancelPath);
}

Handler button(Service& service, OrderStatus outcome) {
    return [&service, outcome](const Request& request, Response& response) {
        constexpr int seeOther = 303;
        if (const auto order = service.orders.settle(orderNumber(request), outcome))
            response.set_redirect(destination(service, *order, outcome), seeOther);
        else
            showNotFound(response);
    };
}

Handler endingPage(const QString& message) {
    return [message](const Request&, Response& response) { show(response, messagePage(message)); };
}

} // namespace

QString checkoutUrl(const Service& service, const Order& order) {
    return service.origin + QString::fromStdString(checkoutPath) + order.number;
}

void serveCheckout(httplib::Server& server, Service& service) {
    const std::string page = checkoutPath + "([0-9a-f]{32})";
    server.Get(page, orderPage(service));
    server.Post(page + "/pay", button(service, OrderStatus::Paid));
    server.Post(page + "/cancel", button(service, OrderStatus::Cancelled));
    server.Post(page + "/fail", button(service, OrderStatus::Failed));

    server.Get(successPath, endingPage("Payment complete"));
    server.Get(cancelPath, endingPage("Payment cancelled"));
    server.Get(errorPath, endingPage("Payment failed"));
}

} // namespace sandbox
