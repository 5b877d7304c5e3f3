#include "order_book.h"

#include "refusal.h"

#include <QUuid>

namespace sandbox {

Order OrderBook::place(const Purchase& purchase) {
    const std::scoped_lock lock(mutex);
    for (const auto& [number, order] : orders) {
        if (order.purchase == purchase)
            return order;
        if (order.purchase.appOrderId == purchase.appOrderId)
            throw Refusal{Conflict, "This app_order_id belongs to a different purchase"};
    }

    // The number is all that it takes to open the order's page, so it must not be guessable.
    const QString number = QUuid::createUuid().toString(QUuid::Id128);
    const Order order{number, purchase, OrderStatus::Pending, QDateTime::currentDateTimeUtc(), {}};
    orders.emplace(number, order);
    return order;
}

std::optional<Order> OrderBook::find(const QString& number) const {
    const std::scoped_lock lock(mutex);
    const auto found = orders.find(number);
    return found == orders.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Order> OrderBook::settle(const QString& number, OrderStatus outcome) {
    const std::scoped_lock lock(mutex);
    const auto found = orders.find(number);
    if (found == orders.end())
        return std::nullopt;

    Order& order = found->second;
    if (!order.isPaid()) {
        order.status = outcome;
        if (order.isPaid())
            order.paidAt = QDateTime::currentDateTimeUtc();
    }
    return order;
}

} // namespace sandbox
