/*
 * Adjusts the shop's lock count and announces the change, while a shop exists.
 */
#include "purchases/shop_lock.h"

#include "purchases/store_purchases.h"

void ShopLock::change(int by) {
    if (StorePurchases* shop = StorePurchases::instance) {
        shop->locks += by;
        Q_EMIT shop->busyChanged();
    }
}
