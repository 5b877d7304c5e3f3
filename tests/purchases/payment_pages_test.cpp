/*
 * Serves small scripted pages from a local HTTP server and checks how the payment sheet reacts to
 * them, while the shop's own API calls are answered by hand through `http`. A test opens a payment
 * with `open`, taps the page until the sheet reaches the awaited state, and expects a success to
 * lead to one order check and one grant. Hanging handlers hold their threads until `TearDown`
 * fulfils `endOfTest`, so the order of the steps there matters.
 */
#include "support/shop_test.h"

#include <QTest>
#include <future>
#include <httplib.h>

namespace {

constexpr auto cardNumber = "4111111111111111";

/// Pages as slow, chatty and inquisitive as real ones, in the real web view.
struct PagesInTheRealWebView : ShopTest {
    // Binds before listening, so that the chosen port is known when `origin` is built. Listening
    // blocks, hence the extra thread, and no page may be opened until `is_running` holds.
    void SetUp() override {
        using namespace httplib;
        const auto redirectTo = [](const char* address) {
            return [address](const Request&, Response& answer) { answer.set_redirect(address); };
        };
        server.Get("/page", [](const Request& request, Response& answer) {
            answer.set_content(request.get_param_value("html"), "text/html");
        });
        server.Get(".*/hang", [this](const Request&, Response&) { testOver.wait(); });
        server.Get(".*/empty", [](const Request&, Response& answer) { answer.status = 204; });
        server.Get("/download", [](const Request&, Response& answer) {
            answer.set_content("receipt", "application/octet-stream");
        });
        server.Get("/payment/success/onward", redirectTo("/page"));
        server.Get("/to-success", redirectTo("/payment/success/hang"));
        server.Get("/to-app", redirectTo("bank://pay"));
        server.Post("/form", [](const Request& request, Response& answer) {
            answer.set_redirect(request.body == "code=7" ? "/payment/success" : "/payment/error");
        });
        // Every hanging request keeps one worker until the test ends, so the pool has to leave
        // workers for the pages of later cases.
        server.new_task_queue = [] { return new ThreadPool(32); };
        origin = "http://127.0.0.1:" + QString::number(server.bind_to_any_port("127.0.0.1"));
        serving = std::async(std::launch::async, [this] { server.listen_after_bind(); });
        ASSERT_TRUE(eventually([this] { return server.is_running(); }));

        useRealWebView();
        launch();
        tap("shopButton");
    }

    // The window goes first so that it asks for nothing more. Then the promise releases the
    // waiting handlers; without that the server could not join its workers and `serving` would
    // wait forever.
    void TearDown() override {
        window.reset();
        endOfTest.set_value();
        server.stop();
    }

    /// The address of a page that runs the script at the payer's first tap. The address itself must
    /// not look like the end of a payment, so the page calls the success address `paid`.
    static QString page(const QString& onTap, const QString& html = "") {
        const QString script = R"(<script>
            const paid = '/payment/' + 'success';
            const go = address => location = address;
            addEventListener('click', () => { %1 }, {once: true});
        </script>)";
        // Only the script goes through `arg`, so a percent sign in `html` is left alone. Encoding
        // keeps `&`, `+` and quotes inside the one parameter, even when one page's address is
        // nested in another's script.
        return "/page?html=" + QUrl::toPercentEncoding(html + script.arg(onTap));
    }

    void open(const QString& address) {
        log.clear();
        tap("buy_coins1");
        tap("payPalButton");
        const QString url = QUrl(origin).resolved(address).toEncoded();
        http->answer("paypal", R"({"status": 1, "data": {"url": ")" + url.toUtf8() + "\"}}");
    }

    /// A page takes no taps until it has been drawn.
    bool tapPageUntil(const std::function<bool()>& condition) {
        // Checks before each tap, so that no tap falls on the scene once the condition holds, then
        // gives the page 200 ms to react.
        return eventually([&] {
            if (!condition())
                tapAt({225, 780});
            return QTest::qWaitFor(condition, 200);
        });
    }

    static bool sheetIsClosed() { return !WebViewController::instance->webView; }

    // A failed ASSERT leaves only this method, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void expectOneCheckAndGrant() {
        const int before = progress()->coins;
        ASSERT_TRUE(eventually(sheetIsClosed));
        // Gives a second, unwanted order check time to show up before the count.
        QTest::qWait(50);
        ASSERT_EQ(http->pending("orders"), 1);
        http->answer("orders", R"({"status": 1, "data": {"status": 3}})");
        EXPECT_EQ(progress()->coins, before + 50);
        tap("resultCloseButton");
    }

    httplib::Server server;
    QString origin;
    std::promise<void> endOfTest;
    const std::shared_future<void> testOver = endOfTest.get_future();
    // Declared last and so destroyed first: its destructor waits for the listening thread while
    // the server and the promise still exist.
    std::future<void> serving;
};

TEST_F(PagesInTheRealWebView, EveryWayToTheSuccessAddressIsOneOrderCheck) {
    const QString slowImage = "<img src=/hang>";
    const QString form = "<form method=post action=/form target=bank><input name=code value=7>";
    const QString tellsOpener = page("", "<script>opener.postMessage(1); close()</script>");
    const std::pair<const char*, QString> cases[] = {
        {"still loading, never answered", page("go(paid + '/hang')", slowImage)},
        {"still loading, answered 204", page("go(paid + '/empty')", slowImage)},
        {"still loading, redirected onward", page("go(paid + '/onward')", slowImage)},
        {"by a redirect, never answered", page("go('/to-success')")},
        {"without a load", page("history.pushState(null, '', paid)")},
        {"as another app's address", page("go('bank://done' + paid)")},
        {"after a download", page("go('/download'); setTimeout(go, 300, paid)")},
        {"after a stopped load", page("stop(); setTimeout(go, 300, paid)", slowImage)},
        {"past a leave-page guard", page("onbeforeunload = () => 'Stay'; go(paid)")},
        {"after printing", page("const n = '4' + '1'.repeat(15); console.warn(n); console.error(n);"
                                "setTimeout(go, 100, paid); throw Error(n)")},
        {"posted to a new window", page("document.forms[0].submit()", form)},
        {"in a window opened empty", page("const w = open(); setTimeout(() => w.location = paid)")},
        {"after a download in a new window", page("open('/download'); setTimeout(go, 300, paid)")},
        {"after a new window failed",
         page("open('http://127.0.0.1:9'); setTimeout(go, 900, paid)")},
        {"in an animation under a new window",
         page("open('/hang'); setTimeout(() => requestAnimationFrame(() => go(paid)), 900)")},
        {"told by a second window",
         page("onmessage = () => go(paid); open(`" + tellsOpener + "`)")},
    };
    for (const auto& [way, address] : cases) {
        SCOPED_TRACE(way);
        open(address);
        ASSERT_TRUE(tapPageUntil(sheetIsClosed));
        ASSERT_NO_FATAL_FAILURE(expectOneCheckAndGrant());
        // The case whose address contains `opener` starts `/page` in its second window too, hence
        // two. In the onward case, following the redirect back to `/page` would add a start and
        // fail here.
        EXPECT_EQ(logged("Page Started: " + origin + "/page"), 1 + address.contains("opener"));
        // The printing case joins '4' and fifteen '1's into this number at run time, then prints
        // and throws it, so page output copied to the log would be found here.
        EXPECT_EQ(logged(cardNumber), 0);
    }
}

TEST_F(PagesInTheRealWebView, AQuestionIsShownAsPlainTextAndOnlyThePayerAnswersIt) {
    const struct {
        QString ask, typed, button, pageGets;
    } cases[] = {
        {"confirm(text)", "", "webViewCloseButton", ""},
        {"confirm(text)", "", "pageOkButton", "true"},
        {"confirm(text)", "", "pageCancelButton", "false"},
        {"alert(text)", "", "pageOkButton", "undefined"},
        {"prompt(text, '12')", "3", "pageOkButton", "123"},
        {"prompt(text)", "3", "pageCancelButton", "null"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // The page appends what the question returned to the success address, so the log shows the
        // answer. With the default '12' a typed 3 gives `?got=123`.
        open(page("const text = '<b>Pay?</b>'; go(paid + '?got=' + " + test.ask + ')'));
        ASSERT_TRUE(tapPageUntil([this] { return shows("pageOkButton"); }));
        EXPECT_EQ(item("pageMessage")->property("text"), "<b>Pay?</b>");
        EXPECT_EQ(item("pageMessage")->property("textFormat").toInt(), int(Qt::PlainText));
        EXPECT_EQ(shows("pageCancelButton"), !test.ask.startsWith("alert"));
        for (const QChar key : test.typed)
            QTest::keyClick(window.get(), key.toLatin1());
        tap(test.button);

        if (test.pageGets.isEmpty()) {
            ASSERT_TRUE(eventually([this] { return !shows("webViewCloseButton"); }));
            EXPECT_FALSE(shop()->isBusy() || shows("pageOkButton"));
            tap("chooseCloseButton");
        } else {
            ASSERT_NO_FATAL_FAILURE(expectOneCheckAndGrant());
            EXPECT_GT(logged("/payment/success?got=" + test.pageGets), 0);
        }
    }
}

TEST_F(PagesInTheRealWebView, ASecondWindowCoversThePaymentUntilThePayerLeavesIt) {
    const std::pair<QString, bool> cases[] = {
        {"/hang", false},
        {page("", "<script>confirm('Approve?')</script>"), true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.first.toStdString());
        // Later taps on the first page pay only when `w.closed` is true, so the payment ends only
        // if leaving the second window has really closed it.
        open(page("const w = open(`" + test.first + "`); onclick = () => w.closed && go(paid)"));
        ASSERT_TRUE(tapPageUntil([&] {
            return item("webViewCloseButton")->property("icon") == "back" &&
                   shows("pageOkButton") == test.second;
        }));
        tap("webViewCloseButton");
        EXPECT_FALSE(shows("pageOkButton"));
        ASSERT_TRUE(tapPageUntil(sheetIsClosed));
        ASSERT_NO_FATAL_FAILURE(expectOneCheckAndGrant());
    }
}

// Another app's link, an answer without content, a download and a local file all yield no page.
// Each must log one error and bring back the payment methods for another try.
TEST_F(PagesInTheRealWebView, AFirstPageThatNeverArrivesIsALoadingError) {
    for (const char* address : {"/to-app", "/empty", "/download", "file:///etc/passwd"}) {
        SCOPED_TRACE(address);
        open(address);
        ASSERT_TRUE(eventually(sheetIsClosed));
        EXPECT_EQ(logged("error: Error: "), 1);
        EXPECT_TRUE(shows("payPalButton") && !shop()->isBusy());
        tap("chooseCloseButton");
    }
}

} // namespace
