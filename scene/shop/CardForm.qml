import QtQuick
import Decant

// It is emptied when it closes, so that no card data stays behind.
Dialog {
    id: form

    required property string summary
    required property bool busy
    readonly property InputField cardNumber: number
    readonly property InputField expiry: date
    readonly property InputField cvc: code
    readonly property InputField firstName: first
    readonly property InputField lastName: last
    readonly property InputField email: address

    signal confirmed

    visible: false
    title: "Pay by card"
    closeName: "cardCloseButton"
    onClosed: visible = false
    onVisibleChanged: {
        for (const field of [number, date, code, first, last, address])
            field.text = "";
        if (visible)
            number.takeFocus();
    }

    Paragraph {
        text: form.summary
        color: Style.gold
    }
    Field {
        id: number
        objectName: "cardNumInputField"
        title: "Card number"
        hint: "Digits on the front"
        digitsOnly: true
        onAccepted: date.takeFocus()
    }
    Row {
        width: parent.width
        spacing: 12

        Field {
            id: date
            objectName: "expDateInputField"
            width: (parent.width - 12) / 2
            title: "Expiry"
            hint: "MMYYYY"
            digitsOnly: true
            onAccepted: code.takeFocus()
        }
        Field {
            id: code
            objectName: "cvcInputField"
            width: date.width
            title: "CVC"
            hint: "3 digits"
            digitsOnly: true
            masked: true
            onAccepted: first.takeFocus()
        }
    }
    Row {
        spacing: 12

        Field {
            id: first
            objectName: "firstNameInputField"
            width: date.width
            title: "First name"
            hint: "Alex"
            keyboard: Qt.ImhNoPredictiveText
            onAccepted: last.takeFocus()
        }
        Field {
            id: last
            objectName: "lastNameInputField"
            width: date.width
            title: "Last name"
            hint: "Smith"
            keyboard: Qt.ImhNoPredictiveText
            onAccepted: address.takeFocus()
        }
    }
    Field {
        id: address
        objectName: "emailInputField"
        title: "E-mail (optional)"
        hint: "alex@example.com"
        keyboard: Qt.ImhEmailCharactersOnly
        onAccepted: form.confirmed()
    }
    GameButton {
        objectName: "cardConfirmButton"
        width: parent.width
        icon: form.busy ? "clock" : "lock"
        text: form.busy ? "Please wait…" : "Pay"
        color: Style.green
        enabled: !form.busy
        onTapped: form.confirmed()
    }
}
