import QtQuick
import Decant

// A square picture from assets/ui.
Picture {
    property string name
    property real size: 24

    width: size
    height: size
    sprite: Style.sprite(name)
}
