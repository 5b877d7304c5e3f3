// Reading and checking the card form. No value from it is ever logged or kept.

#include "platform/debug_log.h"
#include "platform/platform.h"
#include "purchases/store_purchases.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr int longestName = 255;

bool isDigits(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

QString trimmedText(const InputField* input) {
    return input ? input->text().trimmed() : QString();
}

} // namespace

void StorePurchases::ConfirmCreditCardPayment() {
    if (isBusy())
        return;

    const QString cardNumber = trimmedText(cardNumInputField);
    const QString cvc = trimmedText(cvcInputField);
    const QString firstName = trimmedText(firstNameInputField);
    const QString lastName = trimmedText(lastNameInputField);
    const QString email = trimmedText(emailInputField);
    const QString expiry = trimmedText(expDateInputField);
    const QString month = expiry.size() >= 6 ? expiry.first(2) : QString();
    const QString year = expiry.size() >= 6 ? expiry.sliced(2, 4) : QString();

    const QString message =
        ValidateCreditCardInput(cardNumber, cvc, year, month, firstName, lastName, email);
    if (!message.isEmpty()) {
        debugLog::info("Validation error: " + message);
        return;
    }
    debugLog::info("Credit card validation passed, proceeding with payment...");
    startSequence(
        PurchaseCreditCardRequest(id, cardNumber, cvc, year, month, firstName, lastName, email));
}

QString StorePurchases::ValidateCreditCardInput(const QString& cardNumber, const QString& cvc,
                                                const QString& year, const QString& month,
                                                const QString& firstName, const QString& lastName,
                                                const QString& email) {
    struct Check {
        InputField* input;
        bool fails;
        const char* message;
    };
    const QDate today = platform().device->now().date();
    InputField* number = cardNumInputField;
    InputField* expiry = expDateInputField;
    InputField* first = firstNameInputField;
    InputField* last = lastNameInputField;

    const Check checks[] = {
        {number, cardNumber.isEmpty(), "Please enter card number"},
        {number, cardNumber.size() < 12 || cardNumber.size() > 19,
         "Card number must be 12-19 digits"},
        {number, !isDigits(cardNumber), "Card number must contain only digits"},
        {number, !IsValidLuhn(cardNumber), "Invalid card number format"},
        {expiry, year.isEmpty(), "Please enter expiry year"},
        {expiry, year.size() != 4, "Year must be 4 digits"},
        {expiry, !isDigits(year), "Year must contain only digits"},
        {expiry, year.toInt() < today.year(), "Card has expired"},
        {cvcInputField, cvc.isEmpty(), "Please enter CVC"},
        {cvcInputField, cvc.size() != 3, "CVC must be 3 digits"},
        {cvcInputField, !isDigits(cvc), "CVC must contain only digits"},
        {expiry, month.isEmpty(), "Please enter expiry month"},
        {expiry, month.size() != 2, "Month must be 2 digits"},
        {expiry, !isDigits(month), "Month must contain only digits"},
        {expiry, month.toInt() < 1 || month.toInt() > 12, "Invalid month"},
        {expiry, year.toInt() == today.year() && month.toInt() < today.month(), "Card has expired"},
        {first, firstName.isEmpty(), "Please enter first name"},
        {first, firstName.size() > longestName, "First name too long"},
        {first, !IsValidEnglishName(firstName), "First name can only contain English letters"},
        {last, lastName.isEmpty(), "Please enter last name"},
        {last, lastName.size() > longestName, "Last name too long"},
        {last, !IsValidEnglishName(lastName), "Last name can only contain English letters"},
        {emailInputField, !email.isEmpty() && !IsValidEmail(email), "Invalid email format"},
    };

    const auto* failed = std::ranges::find_if(checks, &Check::fails);
    if (failed == std::end(checks))
        return {};
    FlashInputField(failed->input);
    return failed->message;
}

bool StorePurchases::IsValidLuhn(const QString& cardNumber) {
    int sum = 0;
    bool doubled = false;
    for (auto digit = cardNumber.rbegin(); digit != cardNumber.rend(); ++digit) {
        const int value = digit->digitValue() * (doubled ? 2 : 1);
        sum += value > 9 ? value - 9 : value;
        doubled = !doubled;
    }
    return !cardNumber.isEmpty() && sum % 10 == 0;
}

bool StorePurchases::IsValidEnglishName(const QString& name) {
    static const QRegularExpression lettersOfAnyScript(R"(\A[\p{L} '-]+\z)");
    return name.contains(lettersOfAnyScript);
}

bool StorePurchases::IsValidEmail(const QString& email) {
    // One bare address (RFC 5322's addr-spec, with the letters of RFC 6532). Qt has no parser.
    static const QString atom = R"([\p{L}\p{M}\p{N}!#$%&'*+/=?^_`{|}~-]+)";
    static const QString dotted = atom + R"((\.)" + atom + ")*";
    static const QString quoted = R"("([ !#-\[\]-~]|\\[ -~])*")";
    static const QString literal = R"(\[[!-Z^-~]+\])";
    static const QRegularExpression address(R"(\A()" + dotted + '|' + quoted + ")@(" + dotted +
                                            '|' + literal + R"()\z)");
    return email.contains(address);
}

void StorePurchases::FlashInputField(InputField* inputField) {
    if (!inputField)
        return;
    SequenceOwner& flash = flashes[inputField];
    flash.stopAllSequences();
    flash.startSequence(FlashInputFieldCoroutine(inputField));
}

Sequence StorePurchases::FlashInputFieldCoroutine(QPointer<InputField> inputField) {
    const auto paint = [inputField](QColor text, QColor placeholder) {
        if (inputField) {
            inputField->setColor(text);
            inputField->setPlaceholderColor(placeholder);
        }
    };
    const auto restore = std::bind(paint, inputField->color(), inputField->placeholderColor());
    // A flash that is stopped halfway must not leave the green for the next one to remember.
    const QScopeGuard whenStopped(restore);

    for (int pass = 0; pass < 3; ++pass) {
        paint(Qt::green, Qt::green);
        co_await seconds(0.2);
        restore();
        co_await seconds(0.2);
    }
}
