import QtQuick
import Decant

// A glimpse of a theme: its scenery, its tubes and all eight blocks.
Picture {
    id: preview

    required property string art

    sprite: art + "menu.svg"
    cover: true

    // Rounds the picture's corners off in the colour of the card.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: 18
        color: "transparent"
        border.color: Style.card
        border.width: 6
    }
    Row {
        anchors.centerIn: parent
        spacing: 8

        ShowTube { art: preview.art; cell: 20; blocks: [2, 4, 3] }
        ShowTube { art: preview.art; cell: 20; blocks: [1, 1, 1, 1] }
        ShowTube { art: preview.art; cell: 20; blocks: [5, 6, 7, 8] }
    }
}
