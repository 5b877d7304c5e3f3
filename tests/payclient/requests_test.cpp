/*
 * Checks the payment requests from the fields they send to the way their answers are judged. A
 * test starts a WebPost sequence on caller, the fake http records it in sent, and the test then
 * supplies an answer or a failure, which ends in a callback, a log line or another attempt.
 * WebPost::order_no is static and outlives a request, so tests that depend on it set or clear it
 * first. Time moves only through wait(), so the pauses between attempts can be measured exactly.
 */
#include "payclient/encryption.h"
#include "payclient/web_post.h"
#include "support/game_test.h"

#include <QUrlQuery>

namespace {

struct Requests : GameTest {
    // Launching sends requests of its own. They are dropped here so that sent[0] is the first
    // request a test makes.
    Requests() {
        launch();
        http->answer("checkversion", services.appVersion.toUtf8());
        http->sent.clear();
    }

    // The last text argument is the email, left empty here; it still goes out as an empty field.
    Sequence card(const QString& number = "4242424242424242") {
        return WebPost::CreditCardPaying(50, number, "123", "2030", "07", "Ann Marie", "O'Neil", "",
                                         onComplete, onFailed);
    }

    // Checks the signature over the decoded values, because it is made before escaping: O'Neil is
    // signed, not O%27Neil. A list keeps the pairs in the order in which they were sent.
    static bool isSigned(const QString& pairs) {
        ParameterMap fields;
        for (const auto& [key, value] : QUrlQuery(pairs).queryItems(QUrl::FullyDecoded))
            fields.append({key, value});
        return Encryption::VerifySignature(fields);
    }

    // The callbacks append instead of assigning, so one that ran twice would show as
    // "completecomplete" and fail the comparison.
    QString outcome;
    const WebPost::Callback onComplete = [this] { outcome += "complete"; };
    const WebPost::Callback onFailed = [this] { outcome += "failed"; };
    // Declared last and therefore destroyed first, so that sequences still waiting are gone before
    // the callbacks and the text they write to.
    SequenceOwner caller;
};

TEST_F(Requests, CarryTheirFieldsInOrderUnderAValidSignature) {
    // The space shows that the two encodings differ: the query below writes A+1, while the form
    // writes Ann%20Marie.
    WebPost::order_no = "A 1";
    caller.startSequence(WebPost::PaypalPaying(100, nullptr, nullptr));
    caller.startSequence(card());
    caller.startSequence(WebPost::CheckOrder(nullptr, nullptr));

    // The timestamp is a plain number because the test clock stands still, whereas the nonce and
    // the ids vary and can only be matched by their form.
    const std::string common = "signature=[0-9a-f]{32}&timestamp=1781517600&nonce=[A-Za-z0-9]{32}"
                               "&app_key=AppKey0123456789&app_user_id=[0-9a-f]{8}";
    const auto payment = [&](const std::string& amount) {
        return common + "&app_order_id=[-0-9a-f]{36}&currency=USD&amount=" + amount +
               "&callback_url=https%3a%2f%2fpay.example%2fapi%2fv1%2fpayment%2fsuccess&country=US";
    };
    using testing::MatchesRegex;
    // A reference is enough, as the three requests have already been recorded. MatchesRegex has to
    // match the whole text, so an extra, missing or misplaced field fails too.
    const QList<HttpRequest>& sent = http->sent;
    EXPECT_EQ(sent[0].url, "https://pay.example/api/v1/payments/paypal");
    EXPECT_THAT(sent[0].form->toStdString(), MatchesRegex(payment("100")));
    EXPECT_EQ(sent[1].url, "https://pay.example/api/v1/payments/credit_card");
    EXPECT_THAT(sent[1].form->toStdString(),
                MatchesRegex(payment("50") +
                             "&card_number=4242424242424242&cvc=123&year=2030&month=07"
                             "&first_name=Ann%20Marie&last_name=O%27Neil&email="));
    EXPECT_THAT(sent[2].url.toStdString(),
                MatchesRegex("https://pay.example/api/v1/client/orders/query[?]" + common +
                             "&order_no=A[+]1"));
    // The order query is signed like the payments but carries its fields in the address, so it has
    // no form.
    EXPECT_FALSE(sent[2].form);
    EXPECT_EQ(sent[2].timeout, std::chrono::seconds(10));
    EXPECT_TRUE(isSigned(*sent[0].form) && isSigned(*sent[1].form));
}

// Each row answers one attempt and gives the seconds until the next: 1, 2, 4 and 8. The fifth
// attempt is answered after the loop and is the last.
TEST_F(Requests, AreTriedFiveTimesWithTheSameFieldsAndDoublingWaits) {
    const struct {
        HttpResponse response;
        const char* line;
        double thenWaits;
    } attempts[] = {
        {{.status = 500}, "Request failed (1/5): Network Error (500) - Order not found", 1},
        {{.error = "Request timeout"}, "Request failed (2/5): Time out - Order not found", 2},
        {{.error = "Cannot resolve destination host"}, "(3/5): can not reach server", 4},
        {{.result = HttpResponse::Result::Success, .body = "{}"}, "Response processing failed", 8},
    };
    caller.startSequence(card());
    for (const auto& attempt : attempts) {
        http->respond("", attempt.response);
        EXPECT_EQ(logged(attempt.line), 1);
        // Stops a hundredth of a second short to show that nothing has been sent yet; the next
        // hundredth brings the new attempt.
        wait(attempt.thenWaits - 0.01);
        EXPECT_EQ(http->pending(), 0);
        wait(0.01);
        // The whole form is compared, so the retry repeats the nonce, timestamp and signature of
        // the first attempt although time has passed.
        EXPECT_EQ(http->sent.last().form, http->sent.first().form);
    }
    // The card data has to live through the pauses, since a retry needs it, and must be released
    // once the last attempt has failed.
    EXPECT_FALSE(WebPost::creditCardParameters.expired());
    http->respond("", {});
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(log.last(), "error: Please check the network connection");
    EXPECT_TRUE(WebPost::creditCardParameters.expired()) << "Card data goes with its request";
    EXPECT_EQ(logged("4242424242424242"), 0);
}

TEST_F(Requests, ThatOverlapEachKeepTheirOwnFields) {
    caller.startSequence(card("1111"));
    caller.startSequence(card("2222"));
    // Fails the first request while the second is still open. The retry a second later must carry
    // 1111, not the fields of the request started last.
    http->respond("", {});
    wait(1);
    EXPECT_EQ(http->sent[2].form, http->sent[0].form);
}

TEST_F(Requests, GoNowhereOfflineUnconfiguredOrInTheClear) {
    const struct {
        const char* url;
        bool online;
        const char* complaint;
        const char* outcome;
    } cases[] = {
        {"https://pay.example/api/v1", false, "Network connection unavailable", ""},
        {"", true, "Missing payment setting: DECANT_PAYMENT_URL", "failed"},
        {"http://pay.example/api/v1", true, "must be an https address", "failed"},
        {"http://127.0.0.1.pay.example/api/v1", true, "must be an https address", "failed"},
        {"http://127.0.0.1@pay.example/api/v1", true, "must be an https address", "failed"},
    };
    for (const auto& test : cases) {
        log.clear();
        services.settings.paymentUrl = test.url;
        device->online = test.online;
        caller.startSequence(card());
        EXPECT_EQ(logged(test.complaint), 1) << test.url;
        // Taking the text out and leaving it empty lets the next row start afresh.
        EXPECT_EQ(std::exchange(outcome, ""), test.outcome);
    }
    EXPECT_THAT(http->sent, testing::IsEmpty());
}

TEST_F(Requests, AnOrderIsPaidOnlyIfTheFieldsThatAreReadSaySo) {
    // A null second entry means that the order counts as paid; otherwise it is text expected in
    // the last log line. Fields that are not read may hold nulls, bad UTF-8 or numbers out of
    // range, yet the same 3e400 in status is refused. 4294967299 is 2^32 + 3, which would pass for
    // 3 if it were cut to 32 bits.
    const std::pair<const char*, const char*> answers[] = {
        {R"({"status": 1, "data": {"status": 3}})", nullptr},
        {R"({"status": "1", "info": [], "data": {"status": "3", "user_id": null, "app_data": 5,
            "remark": {"paypal_account_id": 99999999999999999999, "ip2_city": null}}})",
         nullptr},
        {"{\"status\": 1, \"data\": {\"fee\": \"\xff 2\", \"app_id\": 1e400, \"status\": 3}}",
         nullptr},
        {R"({"status": 1, "data": {"status": 3e400}})", "Response processing failed"},
        {R"({"status": 0, "data": {"status": 3}})", "Check order: "},
        {R"({"status": 1, "data": {"status": 2}})", "Order status is not 3 - Order not found"},
        {R"({"status": 1, "data": {"status": 4}})", "Order status is not 3 - Order not found"},
        {R"({"status": 1, "data": {"status": 4294967299}})", "Response processing failed"},
        {R"({"status": null, "data": {"status": 3}})", "Response processing failed"},
        {R"({"status": 1, "data": null})", "error: Response data is null - Order not found"},
        {"null", "error: Response is null - Order not found"},
        {"", "error: Response is null - Order not found"},
        {"<p>Jane Doe</p>", "Response processing failed"},
    };
    for (const auto& [body, lastLine] : answers) {
        SCOPED_TRACE(body);
        // Ends what the previous answer left waiting, so that it cannot send or log anything
        // during this round.
        caller.stopAllSequences();
        caller.startSequence(WebPost::CheckOrder(onComplete, onFailed));
        http->answer("", body);
        // A refused answer leaves the outcome empty, because a single bad answer does not yet call
        // onFailed.
        EXPECT_EQ(std::exchange(outcome, ""), lastLine ? "" : "complete");
        EXPECT_TRUE(!lastLine || log.last().contains(lastLine));
    }
    // The body that is not JSON must not be copied into the log, as it may hold personal data.
    EXPECT_EQ(logged("Jane"), 0);
}

// Success and opening the page are judged apart. PayPal needs status 1 to succeed, a card needs
// the step "webview" or "complete", but an address with an order number opens in the failed rows
// too. In the last row the number 1e23 is no usable order number, so nothing opens and nothing is
// kept.
TEST_F(Requests, APaymentAnswerOpensItsPageEvenWhenItCountsAsFailed) {
    const struct {
        bool byCard;
        const char* body;
        bool succeeds, opensPage;
    } cases[] = {
        {false, R"({"status": 1, "data": {"url": "https://p", "order_no": "N"}})", true, true},
        {false, R"({"status": 0, "data": {"url": "https://p", "order_no": "N"}})", false, true},
        {true, R"({"data": {"step": "webview", "url": "https://p", "order_no": "N"}})", true, true},
        {true, R"({"data": {"url": "https://p", "order_no": "N"}})", false, true},
        {true, R"({"status": null, "data": {"step": "complete", "order_no": "N"}})", true, false},
        {true, R"({"data": {"step": "webview", "url": "https://p", "order_no": 1e23}})", false,
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.body);
        log.clear();
        WebPost::order_no.clear();
        caller.stopAllSequences();
        caller.startSequence(test.byCard ? card() : WebPost::PaypalPaying(5, onComplete, onFailed));
        http->answer("", test.body);
        EXPECT_EQ(std::exchange(outcome, ""), test.succeeds ? "complete" : "");
        // logged() counts lines, so true asks for exactly one and false for none.
        EXPECT_EQ(logged("Loading URL: https://p"), test.opensPage);
        EXPECT_EQ(WebPost::order_no, test.opensPage ? "N" : "");
    }
}

} // namespace
