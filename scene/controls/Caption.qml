import QtQuick
import Decant

// A text that the game writes.
Label {
    id: label

    property alias size: body.font.pixelSize
    property alias wrapMode: body.wrapMode
    property alias fontSizeMode: body.fontSizeMode
    property bool markup: false

    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight

    Body {
        id: body
        width: label.width
        text: label.markup ? label.styledText : label.text
        textFormat: label.markup ? Text.StyledText : Text.PlainText
        color: label.color
        minimumPixelSize: 8
    }
}
