import QtQuick
import Decant

// The marks of a finished tube: a stopper that drops in, sparkles and a badge.
Item {
    id: seal

    required property string art
    required property int cell
    property real shown

    NumberAnimation on shown {
        to: 1
        duration: 320
        easing.type: Easing.OutBack
    }

    Picture {
        y: Math.round((-1.1 + 0.7 * seal.shown) * seal.cell)
        width: seal.width
        height: Math.round(0.7 * seal.cell)
        opacity: Math.min(1, 2 * seal.shown)
        sprite: seal.art + "cap.svg"
    }
    Icon {
        x: seal.width - Math.round(0.42 * seal.cell)
        y: -Math.round(0.8 * seal.cell)
        size: Math.round(0.8 * seal.cell)
        opacity: seal.shown
        name: "sparkles"
    }
    Icon {
        x: seal.width - Math.round(0.75 * size)
        y: seal.height - Math.round(0.85 * size)
        size: Math.round(0.62 * seal.cell)
        scale: seal.shown
        name: "badge"
    }
}
