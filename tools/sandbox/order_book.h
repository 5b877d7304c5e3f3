#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <mutex>
#include <optional>

namespace sandbox {

/// What the game asks for. There is deliberately no place here for anything about a card.
struct Purchase {
    QString method;
    QString appUserId;
    QString appOrderId;
    QString amount;
    QString currency;
    QString callbackUrl;

    bool operator==(const Purchase&) const = default;
};

/// The numbers go on the wire, where the game takes 3 alone to mean paid.
enum class OrderStatus { Pending = 1, Paid = 3, Cancelled = 4, Failed = 5 };

struct Order {
    QString number;
    Purchase purchase;
    OrderStatus status = OrderStatus::Pending;
    QDateTime createdAt;
    QDateTime paidAt;

    bool isPaid() const { return status == OrderStatus::Paid; }
};

/// The orders of this run. Requests arrive on several threads, so it hands out copies.
class OrderBook {
public:
    /// The game retries with the same app order id, and then gets the order it made before. Using
    /// that id for a different purchase throws a Refusal.
    Order place(const Purchase& purchase);

    std::optional<Order> find(const QString& number) const;

    /// Records how an attempt to pay ended, except that a paid order stays as it is.
    std::optional<Order> settle(const QString& number, OrderStatus outcome);

private:
    mutable std::mutex mutex;
    std::map<QString, Order> orders;
};

} // namespace sandbox
