pragma ComponentBehavior: Bound
import QtQuick
import Decant

// The game's button: an icon, a text or both, on a rounded face that sinks into its darker lip
// while pressed.
Button {
    id: button

    // The name of a picture from assets/ui.
    property string icon
    property url sprite: Style.sprite(icon)
    property int iconSize: 24
    property string text
    property color textColor: "white"
    property int textSize: 18
    property int radius: 16
    // Off where the button's operation makes its own sound, or is meant to make none.
    property bool clicks: true

    width: 48
    height: 52
    color: Style.violet
    onTapped: if (clicks) Style.buttonClicked()

    Lazy {
        Rectangle {
            id: lip

            readonly property color face: button.enabled ? button.color : Style.disabled

            y: 4
            width: button.width
            height: button.height - 4
            radius: button.radius
            color: Qt.darker(face, 1.6)

            Rectangle {
                y: button.pressed ? -1 : -4
                width: lip.width
                height: lip.height
                radius: button.radius
                color: button.pressed ? Qt.darker(lip.face, 1.15) : lip.face
                border.color: Qt.lighter(lip.face, 1.25)

                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    opacity: button.enabled ? 1 : 0.55

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: String(sprite) !== ""
                        width: button.iconSize
                        height: button.iconSize
                        sprite: button.sprite
                    }
                    Body {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: text !== ""
                        text: button.text
                        color: button.textColor
                        font.pixelSize: button.textSize
                    }
                }
            }
        }
    }
}
