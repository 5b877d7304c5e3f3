pragma ComponentBehavior: Bound
import QtQuick
import Decant

// A text input under its title.
InputField {
    id: field

    property string title
    property string hint
    // Input method hints. It has no initial value, as the first use of Qt's enumerations is slow.
    property int keyboard
    property bool masked: false
    // Spaces, slashes and whatever else is typed or pasted between the digits fall away.
    property bool digitsOnly: false

    signal accepted
    signal takeFocus

    width: parent.width
    height: 68
    placeholderColor: "#8f86c4"

    Lazy {
        Rectangle {
            y: 20
            width: field.width
            height: 48
            radius: 12
            color: Style.well
            border.color: input.activeFocus ? Style.gold : Style.cardEdge
            border.width: 2

            Body {
                x: 4
                y: -20
                text: field.title
                color: Style.muted
                font.pixelSize: 14
            }
            Body {
                x: input.x
                height: parent.height
                visible: input.text === ""
                text: field.hint
                color: field.placeholderColor
            }
            TextInput {
                id: input
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: field.text
                color: field.color
                font.pixelSize: 16
                selectionColor: Style.violet
                selectByMouse: true
                activeFocusOnTab: true
                echoMode: field.masked ? TextInput.Password : TextInput.Normal
                inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly | Qt.ImhSensitiveData : field.keyboard
                onVisibleChanged: focus = false
                onAccepted: field.accepted()
                onTextEdited: {
                    // Taken as typed first, so that dropping a character is a change that shows.
                    field.text = text;
                    if (field.digitsOnly)
                        field.text = text.replace(/\D/g, "");
                }
            }
            Connections {
                target: field
                function onTakeFocus() { input.forceActiveFocus(); }
            }
        }
    }
}
