import QtQuick
import Decant

// A short line with an icon, on a pill. It starts hidden.
Rectangle {
    property alias icon: picture.name
    readonly property Label label: line
    property alias text: line.text

    visible: false
    width: Math.ceil(line.implicitWidth) + 50
    height: 28
    radius: 14
    color: Style.red

    Icon {
        id: picture
        x: 12
        y: 5
        size: 18
    }
    Caption {
        id: line
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        size: 14
    }
}
