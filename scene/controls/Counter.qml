import QtQuick
import Decant

// An icon and a number on a dark pill. A long number shrinks to fit.
Rectangle {
    id: counter

    property alias icon: picture.name
    property alias size: number.size
    property real maximumWidth: 130
    readonly property Label label: number

    width: Math.min(Math.ceil(number.implicitWidth) + 58, maximumWidth)
    height: 40
    radius: 20
    color: Style.glass
    border.color: "#30ffffff"

    Icon {
        id: picture
        x: 6
        y: 6
        name: "coin"
        size: 28
    }
    Caption {
        id: number
        x: 40
        width: counter.width - 54
        anchors.verticalCenter: parent.verticalCenter
        size: 18
        fontSizeMode: Text.HorizontalFit
    }
}
