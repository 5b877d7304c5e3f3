pragma ComponentBehavior: Bound
import QtQuick
import Decant

// A card with a title and a column of content, on a dimmed backdrop that swallows taps.
Button {
    id: dialog

    default property alias content: column.data
    property string title
    // The name of a picture from assets/ui to stand above the title.
    property string illustration
    // The name of the close button. Without one, the content must offer the way out.
    property string closeName
    property real entrance: 1

    signal closed

    anchors.fill: parent

    Lazy {
        Rectangle {
            anchors.fill: dialog
            color: Style.backdrop

            NumberAnimation {
                target: dialog
                property: "entrance"
                from: 0
                to: 1
                duration: 180
                easing.type: Easing.OutCubic
                running: dialog.visible
            }

            Card {
                x: column.x - 20
                y: column.y - 20
                width: column.width + 40
                height: column.height + 40
                radius: 28

                Button {
                    objectName: dialog.closeName
                    visible: dialog.closeName !== ""
                    x: parent.width - 60
                    y: 16
                    width: 48
                    height: 48
                    opacity: pressed ? 0.5 : 1
                    onTapped: {
                        Style.buttonClicked();
                        dialog.closed();
                    }

                    Icon {
                        anchors.centerIn: parent
                        name: "close"
                        color: Style.muted
                    }
                }
            }
        }
    }

    Column {
        id: column
        x: Math.round((dialog.width - width) / 2)
        y: Math.round((dialog.height - height) / 2 + 24 * (1 - dialog.entrance))
        width: Math.min(dialog.width - 64, 332)
        spacing: 12

        Lazy {
            Column {
                Icon {
                    visible: name !== ""
                    width: column.width
                    height: 136
                    name: dialog.illustration
                }
                Body {
                    width: column.width
                    height: 40
                    text: dialog.title
                    font.pixelSize: 26
                }
            }
        }
    }
}
