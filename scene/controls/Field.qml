import QtQuick
import Decant

// A text input under its title.
InputField {
    id: field

    property alias title: heading.text
    property alias hint: placeholder.text
    property alias inputMethodHints: input.inputMethodHints
    property alias echoMode: input.echoMode
    // Above 0, the field keeps only digits, and no more than this many. Spaces and slashes that
    // are typed or pasted fall away.
    property int digits: 0

    signal accepted

    function takeFocus() {
        input.forceActiveFocus();
    }

    width: parent.width
    height: 68
    placeholderColor: "#8f86c4"
    onTextChanged: if (input.text !== text) input.text = text
    onVisibleChanged: input.focus = false

    Body {
        id: heading
        x: 4
        color: Style.muted
        font.pixelSize: 14
    }

    Rectangle {
        y: 20
        width: field.width
        height: 48
        radius: 12
        color: Style.well
        border.color: input.activeFocus ? Style.gold : Style.cardEdge
        border.width: 2

        Body {
            id: placeholder
            x: input.x
            height: parent.height
            visible: input.text === ""
            color: field.placeholderColor
        }
        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: field.color
            font: placeholder.font
            selectionColor: Style.violet
            selectByMouse: true
            activeFocusOnTab: true
            inputMethodHints: field.digits > 0 ? Qt.ImhDigitsOnly | Qt.ImhSensitiveData : Qt.ImhNone
            onAccepted: field.accepted()
            onTextEdited: {
                const kept = field.digits > 0 ? text.replace(/\D/g, "").slice(0, field.digits) : text;
                if (kept !== text)
                    text = kept;
                field.text = kept;
            }
        }
    }
}
