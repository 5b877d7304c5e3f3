import QtQuick

// A text in the game's typeface. It is never read as markup.
Text {
    color: "white"
    font.pixelSize: 16
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
