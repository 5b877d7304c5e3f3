import QtQuick
import Decant

// A rounded plate in a colour of the theme.
Graphic {
    id: plate

    height: 48

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: plate.color
        border.color: Qt.lighter(plate.color, 1.4)
    }
}
