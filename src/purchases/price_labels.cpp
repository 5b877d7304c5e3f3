// Setting up the buy buttons.

#include "platform/debug_log.h"
#include "platform/platform.h"
#include "platform/storage/json_reader.h"
#include "purchases/store_purchases.h"

namespace {

/// A broken configuration counts as a missing one.
std::optional<CustomPaymentConfig> packagedConfig() {
    try {
        // An absent resource is parsed as empty text, so it takes the same path as a broken one.
        const auto config = json::parse<CustomPaymentConfig>(
            platform().textResource("CustomPaymentConfig").value_or(""));
        // A configuration without a product list is dropped whole, its server URL included. That
        // is why GetProductPrice may dereference products wherever paymentConfig is set.
        if (config.products)
            return config;
        return std::nullopt;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

} // namespace

void StorePurchases::onCreated() {
    instance = this;
    // InitializeCustomPayment walks this list, so it has to be filled before onStarted runs.
    storeItems = offers->findChildren<Purchase*>();
}

void StorePurchases::onStarted() {
    // The labels are computed from paymentConfig, so loading comes first.
    LoadPaymentConfig();
    InitializeCustomPayment();
}

void StorePurchases::LoadPaymentConfig() {
    paymentConfig = packagedConfig();
    if (paymentConfig)
        paymentServerUrl = paymentConfig->payment_server_url;
    else
        debugLog::warning("CustomPaymentConfig.json not found, using default values");
}

void StorePurchases::InitializeCustomPayment() {
    for (Purchase* item : std::as_const(storeItems)) {
        item->priceTMP->setText(GetProductPrice(item->productID));
        // The lambda reads productID at the tap, not while connecting.
        connect(item->buyButton, &Button::tapped, this,
                [this, item] { PurchaseProduct(item->productID); });
    }
}

QString StorePurchases::GetProductPrice(const QString& productID) const {
    if (paymentConfig) {
        // The first entry with a matching id wins.
        for (const CustomProduct& product : *paymentConfig->products) {
            if (product.id == productID)
                return product.price;
        }
    }
    // Without an entry, "coins1" is labelled "$5.00".
    return productOf(productID).fallbackLabel();
}
