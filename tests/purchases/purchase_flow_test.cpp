/*
 * Plays purchases through the shop's scene with hand-fed server answers, page visits and waiting
 * times. The usual path is to choose a product, pay, answer the payment request with a page, visit
 * its success address and answer the order check, which grants the goods. A card can also be
 * granted straight from its payment answer. The tests vary the order, number and content of these
 * steps to see that an order is granted once and that a failure leaves the shop usable.
 */
#include "support/shop_test.h"

#include <QTest>

namespace {

constexpr auto success = "https://pay.example/api/v1/payment/success";
constexpr auto paid = R"({"status": 1, "data": {"status": 3}})";

struct Buying : ShopTest {
    // Answers the waiting payment request, PayPal or card. With `status` 0 the page still opens,
    // but the request is also sent again later, which gives tests several reports of one order.
    void answerWithPage(const QByteArray& order, int status = 1,
                        const QByteArray& url = "https://pay.example/page") {
        http->answer("/payments/", R"({"status": )" + QByteArray::number(status) +
                                       R"(, "data": {"url": ")" + url + R"(", "order_no": ")" +
                                       order + "\"}}");
    }

    void failFiveTimes(const QString& inUrl) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            http->respond(inUrl, {});
            wait(8);
        }
    }
};

TEST_F(Buying, EachProductChargesItsLabelAndGrantsItsGoods) {
    const struct {
        QString id;
        QByteArray dollars;
        int coins;
    } products[] = {{"coins1", "5", 50},     {"coins2", "10", 100},   {"coins3", "50", 500},
                    {"coins4", "100", 1000}, {"coins5", "200", 2000}, {"coins6", "500", 5000},
                    {"ads", "10", 0}};
    launch();
    tap("shopButton");
    for (const auto& product : products) {
        SCOPED_TRACE(product.id.toStdString());
        const int before = progress()->coins;
        EXPECT_EQ(item("buy_" + product.id)->property("text").toString(),
                  '$' + product.dollars + ".00");
        tap("buy_" + product.id);
        tap("payPalButton");
        // The `&` on both sides keeps an amount of 5 from matching 50 or 500.
        EXPECT_TRUE(http->sent.last().form->contains("&amount=" + product.dollars + '&'));
        // Uses the product's id as the order number, because a number that was already granted
        // would grant nothing.
        answerWithPage(product.id.toUtf8());
        view()->visit(success);
        EXPECT_EQ(progress()->coins, before) << "Only the order check grants";
        http->answer("order_no=" + product.id, paid);

        EXPECT_EQ(readJson("gameSave.json")["currentCoins"], before + product.coins);
        EXPECT_EQ(result(),
                  product.coins
                      ? QString("%1 Coins has been added to your account").arg(product.coins)
                      : "All ads are removed from your account.");
        EXPECT_FALSE(shows("payPalButton"));
        tap("resultCloseButton");
    }
    EXPECT_EQ(readJson("gameSave.json")["noADS"], true);
    EXPECT_FALSE(shows("buy_ads"));
}

TEST_F(Buying, LabelsComeFromTheConfigurationUnlessItIsBroken) {
    // The first entry for an id wins, so `coins1` costs 4 € and not x. A configuration without
    // products and one cut off in the middle both give the default of $5.00.
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"products": [{"id": "coins1", "price": "4 €"}, {"id": "coins1", "price": "x"}]})",
         "4 €"},
        {R"({"payment_server_url": "x"})", "$5.00"},
        {R"({"products": [)", "$5.00"},
    };
    services.resourceFolder = folder.path();
    for (const auto& [configuration, label] : cases) {
        writeFile("CustomPaymentConfig.json", configuration);
        launch();
        EXPECT_EQ(shop()->GetProductPrice("coins1"), label);
        EXPECT_EQ(shop()->GetProductPrice("coins6"), "$500.00");
        EXPECT_EQ(shop()->GetProductPrice("Coins1"), "$0.00");
    }
    EXPECT_EQ(logged("warning: CustomPaymentConfig.json not found, using default values"), 2);
}

TEST_F(Buying, NoTapChangesOrRepeatsAPurchaseThatIsUnderWay) {
    launchAndChoose("coins1");
    tap("payPalButton");
    // Calls the shop directly as well, since a disabled button stops only taps. It runs while the
    // payment request, the page and the order check are each in progress.
    const auto interfere = [this] {
        EXPECT_FALSE(item("payPalButton")->isEnabled() || item("buy_coins3")->isEnabled());
        shop()->PurchaseProduct("coins3");
        shop()->ConfirmPaypalPayment();
        shop()->ConfirmCreditCardPayment();
    };
    interfere();
    answerWithPage("A");
    interfere();
    view()->visit(success);
    interfere();
    http->answer("orders", paid);
    EXPECT_EQ(progress()->coins, 50);
    // No further request may be waiting, and the empty card form may not even have been validated.
    EXPECT_EQ(http->pending("pay.example") + logged("Validation error"), 0);
}

TEST_F(Buying, EveryWayOutFreesTheShopAndGrantsNothing) {
    const auto onPage = [this](auto then) {
        return [=, this] {
            answerWithPage("A");
            then();
        };
    };
    const std::function<void()> waysOut[] = {
        [this] { failFiveTimes("paypal"); },
        [] { shop()->stopAllSequences(); },
        [this] { answerWithPage("A", 1, ""); },
        onPage([] { view()->close(); }),
        onPage([] { view()->fail(); }),
        onPage([] { view()->visit("https://x/paypal/cancel"); }),
        onPage([] { view()->visit("https://x/payment/error"); }),
        onPage([this] {
            view()->visit(success);
            failFiveTimes("orders");
        }),
        onPage([this] {
            // Stays last, because the device remains offline through later launches and the check
            // after the loop relies on that.
            device->online = false;
            view()->visit(success);
        }),
    };
    for (const auto& wayOut : waysOut) {
        SCOPED_TRACE(&wayOut - waysOut);
        launchAndChoose("coins1");
        tap("payPalButton");
        wayOut();
        EXPECT_TRUE(item("buy_coins1")->isEnabled());
        EXPECT_EQ(progress()->coins, 0);
        EXPECT_EQ(result(),
                  &wayOut == waysOut
                      ? "Purchase failed: Unable to pay, please check the network connection"
                      : "");
    }
    tap("payPalButton");
    EXPECT_FALSE(shop()->isBusy()) << "Offline, a request ends at once";
}

TEST_F(Buying, AnOrderIsGrantedOnceHoweverOftenItIsReported) {
    launchAndChoose("coins1");
    tap("payPalButton");
    for (const double retryDelay : {1, 2}) {
        answerWithPage("A", 0);
        view()->visit(success);
        wait(retryDelay);
    }
    // Two order checks and this third page are open when the first check is paid. The second
    // answer must grant nothing, and the grant must close the page and end the retries.
    answerWithPage("A", 0);
    http->answer("orders", paid);
    http->answer("orders", paid);
    wait(60);
    EXPECT_EQ(progress()->coins, 50);
    EXPECT_FALSE(view() || shop()->isBusy()) << "Nothing asks for the money again";

    // Even a new purchase gets nothing, here not the 500 coins, when its order number was granted
    // before.
    tap("resultCloseButton");
    tap("buy_coins3");
    tap("payPalButton");
    answerWithPage("A");
    view()->visit(success);
    http->answer("orders", paid);
    EXPECT_EQ(progress()->coins, 50);
}

TEST_F(Buying, TwoReportsAreTwoOrdersOnlyIfTheirNumbersDiffer) {
    // Each case reports once through the page and once through the finished card request. A and B
    // are two orders of 50 coins; an empty number cannot be told apart from the other, so it
    // counts as the same order.
    const struct {
        QByteArray onPage, completed;
        int coins;
    } cases[] = {{"A", "B", 100}, {"A", "A", 50}, {"A", "", 50}, {"", "B", 50}};
    for (const auto& test : cases) {
        QFile::remove(path("gameSave.json"));
        launchAndChoose("coins1");
        fillCardForm("4242424242424242");
        tap("cardConfirmButton");
        EXPECT_FALSE(item("cardConfirmButton")->isEnabled());
        answerWithPage(test.onPage);
        view()->visit(success);
        // Lets the card request be sent again, so that there is one to answer with `complete`.
        wait(1);
        http->answer("credit_card",
                     R"({"data": {"step": "complete", "order_no": ")" + test.completed + "\"}}");
        http->answer("orders", paid);
        EXPECT_EQ(progress()->coins, test.coins) << &test - cases;
    }
}

TEST_F(Buying, AChargedCardIsGrantedOnceWhateverElseItsAnswerHolds) {
    launch();
    tap("shopButton");
    int coins = 0;
    // A flag, a number of 23 digits, an object and a list are no usable values. The card is
    // charged already, so the answer must be accepted as it is and not lead to a retry.
    for (const QByteArray oddField : {R"("url": false)", R"("order_no": 12345678901234567890123)",
                                      R"("order_no": {}, "url": [])"}) {
        tap("buy_coins1");
        fillCardForm("4242424242424242");
        tap("cardConfirmButton");
        http->answer("credit_card", R"({"data": {"step": "complete", )" + oddField + "}}");
        wait(20);
        ASSERT_EQ(http->pending("credit_card"), 0) << oddField.constData();
        EXPECT_EQ(progress()->coins, coins += 50);
        tap("resultCloseButton");
    }
}

TEST_F(Buying, APageEmptiesTheCardFormAndItsSuccessLeavesNothingToPayAgainWith) {
    // Closing or cancelling brings the payment methods back. After a success address the money may
    // be gone even if the order check fails or cannot be sent, so no method is offered.
    const struct {
        std::function<void()> ending;
        bool offersMethods;
    } cases[] = {
        {[] { view()->close(); }, true},
        {[] { view()->visit("https://x/payment/cancel"); }, true},
        {[this] {
             view()->visit(success);
             failFiveTimes("orders");
         },
         false},
        {[this] {
             device->online = false;
             view()->visit(success);
         },
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        launchAndChoose("coins1");
        fillCardForm("4242424242424242");
        tap("cardConfirmButton");
        http->answer("credit_card", R"({"data": {"step": "webview", "url": "https://p"}})");
        QTest::keyClick(window.get(), 'x');
        EXPECT_EQ(shop()->cardNumInputField->text() + shop()->cvcInputField->text() +
                      shop()->lastNameInputField->text(),
                  "");
        test.ending();
        EXPECT_FALSE(shows("cardConfirmButton") || shows("resultCloseButton"));
        EXPECT_EQ(shows("payPalButton"), test.offersMethods);
    }
}

// The retried request names another order but brings no page. The payer still sees the first page,
// so the check has to ask about `shown`.
TEST_F(Buying, TheOrderCheckAsksAboutThePageThatWasShown) {
    launchAndChoose("coins1");
    tap("payPalButton");
    answerWithPage("shown", 0);
    wait(1);
    answerWithPage("later", 0, "");
    EXPECT_EQ(logged("error: URL is null or empty"), 1);
    view()->visit(success);
    EXPECT_TRUE(http->sent.last().url.endsWith("&order_no=shown"));
}

// Fragments are tried in a fixed order, not by their place in the address:
// `/paypal/cancel?from=/payment/success` is a success although cancel stands earlier. Case
// matters, and success needs the slash before `payment` while cancel does not, so
// `mypayment/cancel` ends the payment and `mypayment/success` does not.
TEST_F(Buying, AnAddressDecidesByItsFirstMatchingFragment) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://x/paypal/return?token=1", "success"},
        {"https://x/paypal/cancel?from=/payment/success", "success"},
        {"https://x/mypayment/cancel", "cancel"},
        {"https://x/paypal/error", "error"},
        {"https://x/mypayment/success", ""},
        {"https://x/Payment/error", ""},
    };
    launch();
    for (const auto& [address, expected] : cases) {
        QString ending;
        WebViewController::instance->OpenPayPalPayment(
            "https://x", [&] { ending += "success"; }, [&] { ending += "cancel"; },
            [&] { ending += "error"; });
        view()->visit(address);
        EXPECT_EQ(ending, expected) << address;
        EXPECT_EQ(view() != nullptr, ending.isEmpty());
    }
    EXPECT_EQ(http->pending("orders"), 2);
}

TEST_F(Buying, TextFromOutsideIsNeverMarkup) {
    Label label;
    label.setText("<img src='x'> & <b>");
    EXPECT_EQ(label.styledText(), "&lt;img src='x'&gt; &amp; &lt;b&gt;");
}

} // namespace
