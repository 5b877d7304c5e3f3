// From a buy tap to a grant, or to the failure text.

#include "payclient/web_post.h"
#include "platform/debug_log.h"
#include "purchases/store_purchases.h"
#include "purchases/web_view_controller.h"
#include "shell/menu_manager.h"

void StorePurchases::PurchaseProduct(const QString& productID) {
    // HandlePurchaseSuccess grants whatever id names, so a tap must not replace it while a
    // purchase is pending.
    if (isBusy())
        return;
    id = productID;
    // Emitted once id is set, because chosenCoins and chosenPrice are computed from it when the
    // scene reads them again.
    Q_EMIT productChosen();
    choosePanel->setVisible(true);
}

void StorePurchases::ConfirmPaypalPayment() {
    if (!isBusy())
        startSequence(PurchasePaypalRequest(id));
}

void StorePurchases::ChooseCreditCardPayment() {
    creditCardPanel->setVisible(true);
}

void StorePurchases::closeCheckout() {
    choosePanel->setVisible(false);
    creditCardPanel->setVisible(false);
}

// The returned callback holds its own copy of productID, so it reports the product it was made
// for.
std::function<void()> StorePurchases::beginPurchase(const QString& productID) {
    id = productID;
    purchaseGranted = false;
    // An order without a number is remembered as an empty entry. Forgetting it here lets the next
    // purchase be granted, while numbered orders stay known for as long as this object lives.
    grantedOrders.remove("");
    return [this, productID] {
        HandlePurchaseFailure(productID, "Unable to pay, please check the network connection");
    };
}

// A request that succeeds grants nothing by itself: it may only have opened a page.

Sequence StorePurchases::PurchasePaypalRequest(QString productID) {
    // The lock lives in the coroutine, so the shop stays busy across the co_await and is released
    // when the sequence ends or is destroyed.
    const ShopLock lock;
    const auto onFailed = beginPurchase(productID);
    // The amount comes from the product table, not from the configured label.
    co_await WebPost::PaypalPaying(float(productOf(productID).dollars), nullptr, onFailed);
}

// The strings are taken by value, so the coroutine owns copies that outlast the caller's across
// the co_await.
Sequence StorePurchases::PurchaseCreditCardRequest(QString productID, QString cardNumber,
                                                   QString cvc, QString year, QString month,
                                                   QString firstName, QString lastName,
                                                   QString email) {
    const ShopLock lock;
    const auto onFailed = beginPurchase(productID);
    co_await WebPost::CreditCardPaying(float(productOf(productID).dollars), cardNumber, cvc, year,
                                       month, firstName, lastName, email, nullptr, onFailed);
}

void StorePurchases::handlePaidOrder(const QString& orderNumber) {
    // A request that is still retrying, or a page that it opened, would ask for the money again.
    stopAllSequences();
    // Destroying the view also releases the lock held for its page.
    if (WebViewController::instance)
        WebViewController::instance->DestroyWebView();

    // An order without a number cannot be told from any other order of the same purchase.
    const bool isRepeat = orderNumber.isEmpty() || grantedOrders.contains("")
                              ? purchaseGranted
                              : grantedOrders.contains(orderNumber);
    // Both records change only after isRepeat has been worked out from their earlier state. If
    // "A1" arrives twice, the second finds its number in the set and grants nothing. If an
    // unnumbered order was granted first, "A1" in the same purchase counts as its repeat, because
    // purchaseGranted is already true.
    purchaseGranted = true;
    grantedOrders.insert(orderNumber);
    if (!isRepeat)
        HandlePurchaseSuccess();
}

void StorePurchases::HandlePurchaseSuccess() {
    debugLog::info("Purchase successful: " + id);
    const Product product = productOf(id);
    MenuManager* progress = MenuManager::instance;

    if (product.removesAds) {
        // Set before SaveGame, which writes this flag into the profile.
        GameManager::noADS = true;
        if (storeManager)
            storeManager->updateSpacing();
        ShowCompletePurchase("All ads are removed from your account.", QColor(255, 235, 4));
        if (progress)
            progress->SaveGame();
    } else if (product.coins > 0) {
        // AddCoins saves the profile itself, so this branch needs no SaveGame.
        if (progress)
            progress->AddCoins(product.coins);
        if (storeManager)
            storeManager->showCoinsAnim(product.coins);
        ShowCompletePurchase(QString("%1 Coins has been added to your account").arg(product.coins),
                             Qt::cyan);
    }
}

void StorePurchases::HandlePurchaseFailure(const QString& productID, const QString& error) {
    debugLog::info("Purchase failed: " + productID + ", Error: " + error);
    ShowCompletePurchase("Purchase failed: " + error, Qt::red);
}

void StorePurchases::ShowCompletePurchase(const QString& message, const QColor& color) {
    if (!storeManager || !storeManager->purchasePanel)
        return;
    storeManager->purchasePanel->setVisible(true);
    // The text is optional: without it the panel still opens.
    if (Label* result = storeManager->purchaseText) {
        result->setText(message);
        result->setColor(color);
    }
}
