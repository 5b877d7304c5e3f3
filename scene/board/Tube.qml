pragma ComponentBehavior: Bound
import QtQuick
import Decant

// The tube template. It takes taps across its whole share of the row.
TubeSlot {
    id: tube

    // The theme's folder of art.
    required property string art
    required property int places
    required property TubeGrid grid
    readonly property int cell: grid.cell

    objectName: "tube"
    x: grid.tubeX(number)
    y: grid.tubeY(number)
    width: grid.pitch
    height: grid.tubeHeight

    Button {
        anchors.fill: parent
        onTapped: tube.OnTap()
    }

    Picture {
        id: vessel
        x: Math.round((tube.width - width) / 2)
        width: tube.cell + 2 * Math.round(0.15 * tube.cell)
        height: tube.height
        sprite: tube.art + "tube" + tube.places + ".svg"

        Repeater {
            model: tube.places
            onItemAdded: (index, item) => tube.addPlace(item as Slot)

            Slot {
                id: place

                required property int index

                x: Math.round(0.15 * tube.cell)
                y: Math.round(0.3 * tube.cell) + index * tube.cell
                width: tube.cell
                height: tube.cell
                icon: block
                hiddenIcon: overlay

                Picture {
                    id: block
                    anchors.fill: parent
                    visible: false
                    // Nothing of a hidden block may show round the edge of its overlay.
                    opacity: overlay.visible ? 0 : place.lifted ? 0.2 : 1
                }
                Picture {
                    id: overlay
                    anchors.fill: parent
                    visible: false
                    sprite: tube.art + "hidden.svg"
                }
            }
        }

        Item {
            visible: tube.finished

            Lazy {
                TubeSeal {
                    width: vessel.width
                    height: vessel.height
                    art: tube.art
                    cell: tube.cell
                }
            }
        }
    }
}
