import QtQuick
import Decant

// A card with a title and a column of content, on a dimmed backdrop that swallows taps.
Button {
    id: dialog

    default property alias content: column.data
    property alias title: heading.text
    // The name of a picture from assets/ui to stand above the title.
    property alias illustration: art.name
    // The name of the close button. Without one, the content must offer the way out.
    property string closeName
    property real entrance: 1

    signal closed

    anchors.fill: parent
    onVisibleChanged: if (visible) enter.restart()

    children: Rectangle {
        anchors.fill: parent
        color: Style.backdrop

        NumberAnimation {
            id: enter
            target: dialog
            property: "entrance"
            from: 0
            to: 1
            duration: 180
            easing.type: Easing.OutCubic
        }

        Card {
            x: Math.round((dialog.width - width) / 2)
            y: Math.round((dialog.height - height) / 2 + 24 * (1 - dialog.entrance))
            width: Math.min(dialog.width - 2 * Style.margin, 372)
            height: column.height + 40
            radius: 28

            Column {
                id: column
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 12

                Icon {
                    id: art
                    visible: name !== ""
                    width: parent.width
                    height: 136
                }
                Body {
                    id: heading
                    width: parent.width
                    height: 40
                    font.pixelSize: 26
                }
            }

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
