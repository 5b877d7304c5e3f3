#pragma once

#include "app/real_platform.h"
#include "purchases/store_purchases.h"
#include "purchases/web_view_controller.h"
#include "support/game_test.h"

/// The game with the steps of a money purchase at hand.
class ShopTest : public GameTest {
protected:
    static StorePurchases* shop() { return StorePurchases::instance; }
    static QString result() { return shop()->storeManager->purchaseText->text(); }
    static FakeWebView* view() {
        return dynamic_cast<FakeWebView*>(WebViewController::instance->webView.get());
    }

    /// A test that calls this needs "RealWebView" in its name, for the sanitizers' sake.
    void useRealWebView() {
        qtWarningsFail = false;
        services.createWebView = engineWebView;
    }

    void launchAndChoose(const QString& productID) {
        launch();
        tap("shopButton");
        tap("buy_" + productID);
    }

    void fillCardForm(const QString& number) {
        tap("cardButton");
        type("cardNumInputField", number + "\t12/2030\t123\tAnn\tSmith");
    }
};
