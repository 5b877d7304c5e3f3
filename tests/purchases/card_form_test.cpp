/*
 * Fills in the card form of the shop and checks its validation, the flash on a wrong input, the
 * fields sent and the emptying on close. Tests tap cardButton or call fillCardForm() to reach the
 * form, then confirm and look at the log, the colours and the pending requests. The test clock
 * stands in June 2026, which decides the cards that have expired.
 */
#include "support/shop_test.h"

namespace {

struct CardForm : ShopTest {
    CardForm() { launchAndChoose("coins1"); }

    // Gives null if the item is of another type, so a wrong name shows up at the first use.
    InputField* input(const QString& name) const {
        return qobject_cast<InputField*>(item(name + "InputField"));
    }
};

TEST_F(CardForm, ReportsTheFirstFailureAndFlashesItsInput) {
    // These values test tolerance as well: blanks around the number, letters beyond English ones,
    // an apostrophe, a hyphen and an empty email all pass.
    const QMap<QString, QString> valid{
        {"cardNum", " 424242424242 "}, {"expDate", "062026"},     {"cvc", "123"},
        {"firstName", "Zoë 李"},       {"lastName", "O'Neil-Li"}, {"email", ""},
    };
    // The first two characters of the expiry are the month and the rest the year, so "12203" has
    // the year 203 and "12/2030" the year "/2030". The year is judged first, which is why "132025"
    // counts as expired and not as a wrong month. The number ending in 1 brings the usual card
    // checksum to 79, which is no multiple of ten. The wide digits in the CVC are three characters
    // but not plain digits.
    const struct {
        QString field, text, message;
    } cases[] = {
        {"cardNum", "  ", "Please enter card number"},
        {"cardNum", "42424242424", "Card number must be 12-19 digits"},
        {"cardNum", QString(20, '0'), "Card number must be 12-19 digits"},
        {"cardNum", "4242 4242 4242", "Card number must contain only digits"},
        {"cardNum", "4242424242424241", "Invalid card number format"},
        {"expDate", "12203", "Please enter expiry year"},
        {"expDate", "12/2030", "Year must contain only digits"},
        {"expDate", "132025", "Card has expired"},
        {"expDate", "052026", "Card has expired"},
        {"expDate", "1x2030", "Month must contain only digits"},
        {"expDate", "002030", "Invalid month"},
        {"expDate", "132030", "Invalid month"},
        {"cvc", "", "Please enter CVC"},
        {"cvc", "1234", "CVC must be 3 digits"},
        {"cvc", "１２３", "CVC must contain only digits"},
        {"firstName", "", "Please enter first name"},
        {"firstName", QString(256, 'a'), "First name too long"},
        {"firstName", "J.", "First name can only contain English letters"},
        {"lastName", "", "Please enter last name"},
        {"lastName", QString(256, 'a'), "Last name too long"},
        {"lastName", "R2", "Last name can only contain English letters"},
        {"email", "Ann <ann@example.com>", "Invalid email format"},
        {"email", "ann@", "Invalid email format"},
        {"email", "ann.b+tag@example.com", ""},
    };
    tap("cardButton");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text.toStdString());
        // Every input is set again each round, so only the field under test can be at fault.
        for (const QString& field : valid.keys())
            input(field)->setText(field == test.field ? test.text : valid[field]);
        log.clear();
        tap("cardConfirmButton");
        const bool passes = test.message.isEmpty();
        EXPECT_EQ(log.value(0), passes ? "Credit card validation passed, proceeding with payment..."
                                       : "Validation error: " + test.message);
        EXPECT_EQ(input(test.field)->color() == Qt::green, !passes);
        // pending() gives a number, so a valid form must have sent one payment and a faulty one
        // none.
        EXPECT_EQ(http->pending("credit_card"), passes);
        // Lets the flash fade, so that green in the next round can only come from that round.
        wait(1.2);
    }
}

TEST_F(CardForm, ASecondFlashStartsOverAndEndsInTheUsualColours) {
    tap("cardButton");
    // Read before the first flash. The second one starts while the input is green and must not
    // take green for the usual colour.
    const QColor usual = input("cardNum")->placeholderColor();
    for (int i = 0; i < 2; ++i) {
        tap("cardConfirmButton");
        wait(0.1);
    }
    // This is 1.05 seconds after the first tap but 0.95 after the second, so green here means that
    // the second flash was not cut short by the end of the first.
    wait(0.85);
    EXPECT_EQ(input("cardNum")->placeholderColor(), Qt::green);
    wait(1);
    EXPECT_EQ(input("cardNum")->placeholderColor(), usual);
    EXPECT_EQ(input("cardNum")->color(), Qt::white);
}

TEST_F(CardForm, IsFilledWithTabAndEmptiedWhenItCloses) {
    // The number is entered with spaces between its groups, but only its digits may be sent.
    fillCardForm("4242 4242 4242 4242");
    tap("cardConfirmButton");
    EXPECT_TRUE(http->sent.last().form->endsWith("card_number=4242424242424242&cvc=123&year=2030&"
                                                 "month=12&first_name=Ann&last_name=Smith&email="));

    tap("cardCloseButton");
    shop()->ChooseCreditCardPayment();
    for (const QQuickItem* shown : visible<QQuickItem>(shop()->creditCardPanel)) {
        // Both the field and the text input inside it are checked, as either could still show old
        // card data.
        if (shown->inherits("QQuickTextInput") || shown->inherits("InputField")) {
            EXPECT_EQ(shown->property("text").toString(), "");
        }
    }
}

} // namespace
