/*
 * Runs the shop against the sandbox service in a separate process, so that signing, network code
 * and order handling are tried together. `SetUp` starts the service, reads its address from the
 * first line it prints and points the settings there, which has to happen before a test launches
 * the scene. Tests then pay, wait for the result panel and count attempts in the log. `TearDown`
 * ends the process and expects it to have printed nothing more.
 */
#include "payclient/web_post.h"
#include "platform/services/network_http.h"
#include "platform/storage/json_reader.h"
#include "support/shop_test.h"

#include <QProcess>
#include <QTest>

namespace {

/// The real scene buying from the real sandbox service, over real HTTP.
struct Sandbox : ShopTest {
    void SetUp() override {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The service checks signatures with the same key and secret that the client signs with,
        // so they must be in its environment before it starts.
        environment.insert("DECANT_PAYMENT_APP_KEY", services.settings.paymentAppKey);
        environment.insert("DECANT_PAYMENT_SECRET", services.settings.paymentSecret);
        service.setProcessEnvironment(environment);
        service.start(QCoreApplication::applicationDirPath() + "/decant-sandbox", {});
        ASSERT_TRUE(service.waitForReadyRead());
        const QString address = service.readLine().trimmed();
        services.settings.paymentUrl = address + "/api/v1";
        services.settings.versionUrl = address + "/checkversion";
        replace<NetworkHttp>(services.http);
    }

    void TearDown() override {
        service.terminate();
        service.waitForFinished();
        EXPECT_EQ(service.readAllStandardOutput() + service.readAllStandardError(), "");
    }

    /// Lets the retries pass until the result panel shows.
    QString awaitResult() {
        eventually([this] {
            wait(1);
            return shows("resultCloseButton");
        });
        return result();
    }

    void openPayPalPage() {
        // An earlier page has already logged this status, so without clearing, the wait below
        // would end at once.
        log.clear();
        tap("payPalButton");
        ASSERT_TRUE(eventually([] { return logged("Status Code: 200") > 0; }));
    }

    QProcess service;
};

TEST_F(Sandbox, ChargesOneTestCardAtOnceAndRefusesAnother) {
    launchAndChoose("coins2");
    fillCardForm("4000000000000002");
    tap("cardConfirmButton");
    EXPECT_TRUE(awaitResult().startsWith("Purchase failed: "));
    EXPECT_EQ(logged("Network Error (402)"), 5);

    tap("resultCloseButton");
    tap("buy_coins2");
    fillCardForm("4242424242424242");
    tap("cardConfirmButton");
    EXPECT_EQ(awaitResult(), "100 Coins has been added to your account");
    EXPECT_FALSE(shows("cardConfirmButton") || shows("updateButton"));
    EXPECT_EQ(progress()->coins, 100);
}

TEST_F(Sandbox, ReportsAnOrderPaidOnlyAfterItsPageWasPaid) {
    launchAndChoose("ads");
    fillCardForm("4000000000003220");
    tap("cardConfirmButton");
    ASSERT_TRUE(eventually([] { return logged("Loading URL") > 0; }));
    // Kept now, because the visit to the success address closes the view.
    const QString page = view()->page;
    view()->visit(services.settings.paymentUrl + "/payment/success");
    // The visit alone proves nothing: the order is still unpaid and the check goes on asking. Only
    // the request to the page's `/pay` address changes the answer.
    ASSERT_TRUE(eventually([] { return logged("Order status is not 3") > 0; }));

    fetch({.url = page + "/pay", .form = "x"});
    EXPECT_EQ(awaitResult(), "All ads are removed from your account.");
}

TEST_F(Sandbox, TreatsARepeatedRequestAsTheSameOrder) {
    // Swaps in the fake to catch the requests of two equal purchases without sending them. They
    // are copied before the real one is put back, as that assignment destroys the fake.
    auto realHttp = std::move(services.http);
    http = replace<FakeHttp>(services.http);
    SequenceOwner caller;
    for (int purchase = 0; purchase < 2; ++purchase)
        caller.startSequence(WebPost::PaypalPaying(5, nullptr, nullptr));
    const QList<HttpRequest> requests = http->sent;
    services.http = std::move(realHttp);

    const auto orderOf = [this](const HttpRequest& request) {
        const QJsonObject answer = json::parseObject(fetch(request).body);
        return answer["data"].toObject().value("order_no").toString();
    };
    EXPECT_EQ(orderOf(requests[0]), orderOf(requests[0]));
    EXPECT_NE(orderOf(requests[0]), orderOf(requests[1]));
}

TEST_F(Sandbox, RefusesAWrongSignature) {
    // The service keeps the secret it was started with, so from here on the client signs with a
    // different one.
    services.settings.paymentSecret = "SecretSecretSecretSecret76543210";
    launchAndChoose("coins1");
    tap("payPalButton");
    EXPECT_TRUE(awaitResult().startsWith("Purchase failed: "));
    EXPECT_EQ(logged("Network Error (401)"), 5);
}

TEST_F(Sandbox, APayPalPageInTheRealWebViewCanBeClosedCancelledFailedOrPaid) {
    useRealWebView();
    launchAndChoose("coins1");
    openPayPalPage();
    tap("webViewCloseButton");
    ASSERT_TRUE(eventually([] { return !shop()->isBusy(); }));
    EXPECT_EQ(logged("WebView closed by user"), 1);

    // Where the page's buttons are, and what each leads to.
    const std::pair<int, const char*> buttons[] = {{500, "PayPal payment error!"},
                                                   {432, "PayPal payment cancelled!"},
                                                   {364, "PayPal payment successful!"}};
    for (const auto& button : buttons) {
        openPayPalPage();
        // It takes no clicks until it has been drawn.
        ASSERT_TRUE(eventually([&] {
            if (logged(button.second) == 0)
                tapAt(QPoint(225, button.first));
            return QTest::qWaitFor([&] { return logged(button.second) > 0; }, 1000);
        }));
    }
    EXPECT_EQ(awaitResult(), "50 Coins has been added to your account");
    EXPECT_EQ(progress()->coins, 50);
}

} // namespace
