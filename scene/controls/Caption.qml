pragma ComponentBehavior: Bound
import QtQuick
import Decant

// A text that the game writes. Its colour markup is rendered, and no other.
Label {
    id: label

    property int size: 16
    property int wrapMode: Text.NoWrap
    property int fontSizeMode: Text.FixedSize

    implicitWidth: body.item ? body.item.implicitWidth : 0
    implicitHeight: body.item ? body.item.implicitHeight : 0

    Lazy {
        id: body

        Body {
            width: label.width
            text: label.styledText
            textFormat: Text.StyledText
            color: label.color
            font.pixelSize: label.size
            minimumPixelSize: 8
            wrapMode: label.wrapMode
            fontSizeMode: label.fontSizeMode
        }
    }
}
