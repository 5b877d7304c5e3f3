#include "app/real_platform.h"
#include "platform/services/network_http.h"
#include "support/shop_test.h"

#include <QProcess>
#include <QTest>

namespace {

/// The real scene buying from the real sandbox service, over real HTTP.
struct Sandbox : ShopTest {
    void SetUp() override {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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

    void useRealWebView() {
        qtWarningsFail = false;
        services.createWebView = engineWebView;
    }

    void openPayPalPage() {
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
    const QString page = view()->page;
    view()->visit(services.settings.paymentUrl + "/payment/success");
    ASSERT_TRUE(eventually([] { return logged("Order status is not 3") > 0; }));

    bool pressed = false;
    const auto press =
        services.http->send({.url = page + "/pay", .form = "x"}, [&](auto) { pressed = true; });
    ASSERT_TRUE(eventually([&] { return pressed; }));
    EXPECT_EQ(awaitResult(), "All ads are removed from your account.");
}

TEST_F(Sandbox, RefusesAWrongSignature) {
    services.settings.paymentSecret = "SecretSecretSecretSecret76543210";
    launchAndChoose("coins1");
    tap("payPalButton");
    EXPECT_TRUE(awaitResult().startsWith("Purchase failed: "));
    EXPECT_EQ(logged("Network Error (401)"), 5);
}

TEST_F(Sandbox, APayPalPageInTheRealWebViewCanBeClosedOrPaid) {
    useRealWebView();
    launchAndChoose("coins1");
    WebViewController::instance->OpenUrl("file:///etc/passwd");
    EXPECT_EQ(logged("error: Error loading URL: only http and https"), 1);
    tap("webViewCloseButton");
    ASSERT_TRUE(eventually([] { return !shop()->isBusy(); }));

    openPayPalPage();
    tap("webViewCloseButton");
    ASSERT_TRUE(eventually([] { return !shop()->isBusy(); }));
    EXPECT_EQ(logged("WebView closed by user"), 1);

    openPayPalPage();
    // Pay has the focus, as soon as the page has been drawn.
    ASSERT_TRUE(eventually([this] {
        QTest::keyClick(window.get(), Qt::Key_Return);
        QTest::qWait(200);
        return logged("PayPal payment successful!") > 0;
    }));
    EXPECT_EQ(awaitResult(), "50 Coins has been added to your account");
    EXPECT_EQ(progress()->coins, 50);
}

} // namespace
