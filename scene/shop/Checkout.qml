import QtQuick
import Decant

// The three panels of a money purchase. They lie over every screen, because a result may come
// after the player has left the shop.
StorePurchases {
    id: checkout

    readonly property Item resultPanel: result
    readonly property Label resultText: message
    readonly property string summary: (chosenCoins > 0 ? chosenCoins + " coins" : "Remove ads")
                                      + " for " + chosenPrice

    choosePanel: method
    creditCardPanel: form
    cardNumInputField: form.cardNumber
    expDateInputField: form.expiry
    cvcInputField: form.cvc
    firstNameInputField: form.firstName
    lastNameInputField: form.lastName
    emailInputField: form.email

    Dialog {
        id: method
        visible: false
        title: "Checkout"
        closeName: "chooseCloseButton"
        onClosed: visible = false

        Paragraph {
            text: checkout.summary
            color: Style.gold
            size: 22
        }
        Paragraph { text: checkout.busy ? "Please wait…" : "How would you like to pay?" }
        GameButton {
            objectName: "payPalButton"
            width: parent.width
            icon: "wallet"
            text: "PayPal"
            enabled: !checkout.busy
            onTapped: checkout.ConfirmPaypalPayment()
        }
        GameButton {
            objectName: "cardButton"
            width: parent.width
            icon: "card"
            text: "Card"
            enabled: !checkout.busy
            onTapped: checkout.ChooseCreditCardPayment()
        }
    }

    CardForm {
        id: form
        summary: checkout.summary
        busy: checkout.busy
        onConfirmed: checkout.ConfirmCreditCardPayment()
    }

    Dialog {
        id: result
        visible: false
        title: "Your purchase"
        onVisibleChanged: if (visible) checkout.closeCheckout()

        Rectangle {
            width: parent.width
            height: message.height + 40
            radius: 16
            color: Style.well

            Caption {
                id: message
                anchors.centerIn: parent
                width: parent.width - 32
                size: 18
                wrapMode: Text.Wrap
            }
        }
        GameButton {
            objectName: "resultCloseButton"
            width: parent.width
            text: "OK"
            onTapped: result.visible = false
        }
    }
}
