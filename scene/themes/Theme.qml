pragma ComponentBehavior: Bound
import QtQuick
import Decant

// A theme, made from one folder of assets/themes, and its card on the themes panel.
Themes {
    id: theme

    required property string folder
    required property string title
    required property TubeGrid grid
    required property Item decorLayer
    readonly property string art: "qrc:/assets/themes/" + folder + "/"

    width: parent.width
    height: 124
    blocks: [art + "block1.svg", art + "block2.svg", art + "block3.svg", art + "block4.svg",
             art + "block5.svg", art + "block6.svg", art + "block7.svg", art + "block8.svg"]
    backgroundAudio: art + "music.wav"
    mainBG: art + "menu.svg"
    themeBG: art + "themes.svg"
    gameBG: art + "game.svg"
    tubeSlot: Component { Tube { art: theme.art; grid: theme.grid; places: 4 } }
    tubeSlot2: Component { Tube { art: theme.art; grid: theme.grid; places: 5 } }
    tubeSlot3: Component { Tube { art: theme.art; grid: theme.grid; places: 6 } }
    buttons: [mark, select, buy]
    priceLabel: Label { id: price }
    effects: [decorations]

    Item {
        id: decorations

        readonly property int side: Math.min(0.21 * width, 0.105 * height)

        parent: theme.decorLayer
        anchors.fill: parent
        visible: false

        Picture {
            anchors.bottom: parent.bottom
            width: decorations.side
            height: width
            sprite: theme.art + "decor_left.svg"
        }
        Picture {
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: decorations.side
            height: width
            sprite: theme.art + "decor_right.svg"
        }
    }

    Lazy {
        Card {
            anchors.fill: theme
            border.color: mark.visible ? Style.gold : Style.cardEdge

            ThemePreview {
                x: 10
                y: 10
                width: theme.width - 162
                height: theme.height - 20
                art: theme.art
            }
        }
    }

    Item {
        x: theme.width - width - 12
        width: 128
        height: theme.height

        Caption {
            y: 16
            width: parent.width
            text: theme.title
            size: 22
        }
        Notice {
            id: mark
            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            icon: "check"
            text: "In use"
            color: Style.green
        }
        GameButton {
            id: select
            objectName: "selectTheme" + theme.themeID
            y: 58
            width: parent.width
            text: "Select"
            clicks: false
            onTapped: theme.selectThemeBTN()
        }
        GameButton {
            id: buy
            objectName: "buyTheme" + theme.themeID
            y: 58
            width: parent.width
            icon: "coin"
            text: price.text
            textColor: price.color
            textSize: 22
            color: Style.slate
            clicks: false
            onTapped: theme.buyThemeBTN()
        }
    }
}
