#pragma once

#include "platform/scene/input_field.h"
#include "purchases/purchase.h"
#include "themes/store_manager.h"

#include <QSet>
#include <map>

/// Leads from a buy button to the payment client, and from a paid order to its grant.
class StorePurchases : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoreManager* storeManager MEMBER storeManager)
    /// The part of the scene that holds the `storeItems`.
    Q_PROPERTY(QQuickItem* offers MEMBER offers)
    Q_PROPERTY(QQuickItem* choosePanel MEMBER choosePanel)
    Q_PROPERTY(QQuickItem* creditCardPanel MEMBER creditCardPanel)
    Q_PROPERTY(InputField* cardNumInputField MEMBER cardNumInputField)
    Q_PROPERTY(InputField* expDateInputField MEMBER expDateInputField)
    Q_PROPERTY(InputField* cvcInputField MEMBER cvcInputField)
    Q_PROPERTY(InputField* firstNameInputField MEMBER firstNameInputField)
    Q_PROPERTY(InputField* lastNameInputField MEMBER lastNameInputField)
    Q_PROPERTY(InputField* emailInputField MEMBER emailInputField)
    /// A request, a page or an order check is pending. Buy and confirm taps are ignored meanwhile.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    /// The product of the purchase in progress, for the scene to say what is being paid.
    Q_PROPERTY(int chosenCoins READ chosenCoins NOTIFY productChosen)
    Q_PROPERTY(QString chosenPrice READ chosenPrice NOTIFY productChosen)

public:
    static inline QPointer<StorePurchases> instance;

    StoreManager* storeManager = nullptr;
    /// A copy from the configuration, read by nothing.
    QString paymentServerUrl;
    QList<Purchase*> storeItems;
    std::optional<CustomPaymentConfig> paymentConfig;
    QQuickItem* choosePanel = nullptr;
    QQuickItem* creditCardPanel = nullptr;
    InputField* cardNumInputField = nullptr;
    InputField* expDateInputField = nullptr;
    InputField* cvcInputField = nullptr;
    InputField* firstNameInputField = nullptr;
    InputField* lastNameInputField = nullptr;
    InputField* emailInputField = nullptr;
    /// The product of the purchase in progress. It cannot change while the shop is busy.
    QString id;

    ~StorePurchases() override { instance.clear(); }
    bool isBusy() const { return locks > 0; }

    // price_labels.cpp
    void onStarted() override;
    void LoadPaymentConfig();
    void InitializeCustomPayment();
    QString GetProductPrice(const QString& productID) const;

    // purchase_flow.cpp
    void PurchaseProduct(const QString& productID);
    Q_INVOKABLE void ConfirmPaypalPayment();
    Q_INVOKABLE void ChooseCreditCardPayment();
    /// Closes the choice of method and the card form.
    Q_INVOKABLE void closeCheckout();
    Sequence PurchasePaypalRequest(QString productID);
    Sequence PurchaseCreditCardRequest(QString productID, QString cardNumber, QString cvc,
                                       QString year, QString month, QString firstName,
                                       QString lastName, QString email);
    /// Ends the purchase in progress and grants it, unless this order has been granted.
    void handlePaidOrder(const QString& orderNumber);
    void HandlePurchaseSuccess();
    void HandlePurchaseFailure(const QString& productID, const QString& error);
    void ShowCompletePurchase(const QString& message, const QColor& color);

    // card_form.cpp
    Q_INVOKABLE void ConfirmCreditCardPayment();
    /// The message of the first failure, whose input flashes. Empty if every value passes.
    QString ValidateCreditCardInput(const QString& cardNumber, const QString& cvc,
                                    const QString& year, const QString& month,
                                    const QString& firstName, const QString& lastName,
                                    const QString& email);
    static bool IsValidLuhn(const QString& cardNumber);
    static bool IsValidEnglishName(const QString& name);
    static bool IsValidEmail(const QString& email);
    void FlashInputField(InputField* inputField);

Q_SIGNALS:
    void busyChanged();
    void productChosen();

private:
    friend class ShopLock;

    void onCreated() override;
    /// Begins a purchase of the product, and gives what to call if its request fails.
    std::function<void()> beginPurchase(const QString& productID);
    static Sequence FlashInputFieldCoroutine(QPointer<InputField> inputField);

    int chosenCoins() const { return productOf(id).coins; }
    QString chosenPrice() const { return GetProductPrice(id); }

    QQuickItem* offers = nullptr;
    int locks = 0;
    bool purchaseGranted = false;
    QSet<QString> grantedOrders;
    std::map<InputField*, SequenceOwner> flashes;
};
