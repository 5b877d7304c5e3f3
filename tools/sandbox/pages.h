#pragma once

#include "order_book.h"

namespace sandbox {

/// The amount, with buttons that post to `url` followed by /pay, /cancel or /fail.
QString checkoutPage(const Order& order, const QString& url);

QString messagePage(const QString& message);

} // namespace sandbox
