import QtQuick
import Decant

// The game's button: a rounded face on a darker lip, which it sinks into while pressed. It shows
// an icon, a text, its own children, or several of these in a row.
Button {
    id: button

    default property alias content: row.data
    property alias icon: picture.name
    property alias iconSize: picture.size
    readonly property Picture iconImage: picture
    property alias text: title.text
    property alias textSize: title.font.pixelSize
    property real radius: 16
    // Off where the button's operation makes its own sound, or is meant to make none.
    property bool clicks: true

    width: 48
    height: 52
    color: Style.violet
    opacity: enabled ? 1 : 0.45
    onTapped: if (clicks) Style.buttonClicked()

    children: Rectangle {
        y: 4
        width: button.width
        height: button.height - 4
        radius: button.radius
        color: Qt.darker(button.color, 1.6)

        Rectangle {
            y: button.pressed ? -1 : -4
            width: parent.width
            height: parent.height
            radius: button.radius
            color: button.pressed ? Qt.darker(button.color, 1.15) : button.color
            border.color: Qt.lighter(button.color, 1.25)

            Row {
                id: row
                anchors.centerIn: parent
                spacing: 8

                Icon {
                    id: picture
                    anchors.verticalCenter: parent.verticalCenter
                    visible: sprite.toString() !== ""
                }
                Body {
                    id: title
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    font.pixelSize: 19
                }
            }
        }
    }
}
