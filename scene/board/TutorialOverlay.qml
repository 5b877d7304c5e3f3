pragma ComponentBehavior: Bound
import QtQuick
import Decant

// It covers the same area as the grid, and takes no taps.
Tutorial {
    id: overlay

    required property TubeGrid grid

    // Keeps a hand just under a tube. The fingertip is at (0.4, 0.1) of the picture.
    component HandRest: Item {
        required property int tube
        readonly property Picture hand: picture

        x: overlay.grid.tubeX(tube) + Math.round(overlay.grid.pitch / 2 - 0.4 * picture.width)
        y: overlay.grid.tubeY(tube) + overlay.grid.tubeHeight - Math.round(0.1 * picture.height)

        Picture {
            id: picture
            visible: false
            width: Math.round(1.25 * overlay.grid.cell)
            height: Math.round(1.2 * width)
        }
    }

    visible: false
    handIcon: first.hand
    handIcon2: second.hand
    textTutorial: bubble
    textLabel: label
    pointingHandSprite: "qrc:/assets/ui/hand_point.svg"
    tapHandSprite: "qrc:/assets/ui/hand_tap.svg"
    moveDistance: Math.round(0.55 * grid.cell)

    Rectangle {
        id: bubble
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(4, overlay.grid.tubeY(0) - Math.round(1.5 * overlay.grid.cell) - height)
        width: Math.min(overlay.width - 24, 380)
        height: label.height + 24
        radius: 18
        color: Style.glass
        border.color: Style.gold
        border.width: 2
        opacity: 0

        Caption {
            id: label
            anchors.centerIn: parent
            width: parent.width - 32
            size: 18
            wrapMode: Text.Wrap
        }
    }

    HandRest { id: first; tube: 0 }
    HandRest { id: second; tube: 1 }
}
