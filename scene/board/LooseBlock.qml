import QtQuick
import Decant

// The temporary-block template. Its image rises to the mouth of its tube, glowing. In flight it
// arcs across to the mouth of the other tube, and drops into its place.
TempBlock {
    id: block

    required property int cell
    property real risen

    // Where the block hangs when the top of its run is just clear of a tube's mouth.
    readonly property real hover: (depth - 0.58) * cell
    readonly property real liftedY: start.y + risen * Math.min(0, startMouth + hover - start.y)
    readonly property real enteringY: Math.min(end.y, endMouth + hover)

    readonly property real across: (1 - Math.cos(Math.PI * Math.min(1, progress / 0.62))) / 2
    readonly property real dropped: Math.pow(Math.max(0, (progress - 0.5) / 0.5), 2)
    readonly property real drawnY: liftedY + (enteringY - liftedY) * across
                                   + (end.y - enteringY) * dropped
                                   - 0.6 * cell * Math.sin(Math.PI * across)

    width: cell
    height: cell
    image: picture

    NumberAnimation on risen {
        from: 0.3
        to: 1
        duration: 110
        easing.type: Easing.OutQuad
    }

    Picture {
        id: picture
        x: (block.end.x - block.start.x) * (block.across - block.progress)
        y: block.drawnY - block.start.y - (block.end.y - block.start.y) * block.progress
        width: block.cell
        height: block.cell

        Icon {
            anchors.centerIn: parent
            z: -1
            size: block.cell + 2 * Math.round(0.32 * block.cell)
            opacity: 1 - block.across
            name: "glow"
        }
    }
}
