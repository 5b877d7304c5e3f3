pragma ComponentBehavior: Bound
import QtQuick
import Decant

// A tube of four places that is only there to be looked at.
Picture {
    id: tube

    // The theme's folder of art.
    property string art
    property int cell: 32
    // Block ids from the bottom up.
    property var blocks: []

    width: Math.round(1.3 * cell)
    height: Math.round(4.5 * cell)
    sprite: art ? art + "tube4.svg" : ""

    Repeater {
        model: tube.art ? tube.blocks : []

        Picture {
            required property int index
            required property int modelData
            x: Math.round(0.15 * tube.cell)
            y: Math.round((3.3 - index) * tube.cell)
            width: tube.cell
            height: tube.cell
            sprite: tube.art + "block" + modelData + ".svg"
        }
    }
}
