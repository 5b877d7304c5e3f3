/*
 * Holds the fixed table of what the shop sells and finds a row by its id, so the amount charged
 * and the coins granted come from the same place.
 */
#include "purchases/products.h"

namespace {

// Every coin pack gives ten coins per dollar.
constexpr Product products[] = {
    {.id = "ads", .dollars = 10, .removesAds = true},
    {.id = "coins1", .dollars = 5, .coins = 50},
    {.id = "coins2", .dollars = 10, .coins = 100},
    {.id = "coins3", .dollars = 50, .coins = 500},
    {.id = "coins4", .dollars = 100, .coins = 1000},
    {.id = "coins5", .dollars = 200, .coins = 2000},
    {.id = "coins6", .dollars = 500, .coins = 5000},
};

} // namespace

Product productOf(const QString& id) {
    for (const Product& product : products) {
        if (id == product.id)
            return product;
    }
    return {};
}
