import QtQuick
import Decant

Item {
    id: menu

    // The current theme's folder of art.
    property string art
    readonly property Label coins: coinCounter.label
    readonly property Label score: scoreCounter.label
    readonly property Label level: levelLabel
    readonly property Label version: versionLabel
    // How much larger the screen is than the smallest phone's.
    readonly property real zoom: Math.max(0.8, Math.min(width / 360, height / 640, 1.8))

    signal playTapped
    signal themesTapped
    signal shopTapped
    signal settingsTapped

    Counter {
        id: coinCounter
        x: Style.margin
        y: 16
    }
    Counter {
        id: scoreCounter
        x: coinCounter.x + coinCounter.width + 8
        y: 16
        icon: "star"
        maximumWidth: settings.x - x - 8
    }
    GameButton {
        id: settings
        objectName: "settingsButton"
        x: menu.width - width - Style.margin
        y: 12
        icon: "settings"
        color: Style.slate
        onTapped: menu.settingsTapped()
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(menu.height * 0.215 - height / 2)
        width: Math.round(288 * menu.zoom)
        height: Math.round(width / 3)
        name: "logo"
    }

    Row {
        id: showcase

        readonly property int cell: 30 * menu.zoom

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(Math.min(menu.height * 0.63, actions.y - 14) - height)
        spacing: Math.round(cell * 0.3)

        ShowTube { art: menu.art; cell: showcase.cell; blocks: [2, 4, 3] }
        ShowTube { art: menu.art; cell: showcase.cell; blocks: [1, 1, 1, 1] }
        ShowTube { art: menu.art; cell: showcase.cell; blocks: [7, 8] }
    }

    Column {
        id: actions
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(Math.min(menu.height * 0.8 - height / 2, menu.height - height - 44))
        width: 2 * Math.round(Math.min(126 * menu.zoom, 190))
        spacing: 12

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.ceil(levelLabel.implicitWidth) + 40
            height: 40
            radius: 20
            color: Style.glass

            Caption {
                id: levelLabel
                anchors.centerIn: parent
                size: 22
            }
        }
        GameButton {
            objectName: "playButton"
            width: parent.width
            height: Math.round(Math.min(66 * menu.zoom, 84))
            radius: 24
            icon: "play"
            iconSize: 30
            text: "Play"
            textSize: 30
            color: Style.green
            clicks: false
            onTapped: menu.playTapped()
        }
        Row {
            spacing: 12

            GameButton {
                objectName: "themesButton"
                width: (actions.width - 12) / 2
                icon: "themes"
                text: "Themes"
                onTapped: menu.themesTapped()
            }
            GameButton {
                objectName: "shopButton"
                width: (actions.width - 12) / 2
                icon: "shop"
                text: "Shop"
                onTapped: menu.shopTapped()
            }
        }
    }

    Caption {
        id: versionLabel
        anchors.horizontalCenter: parent.horizontalCenter
        y: menu.height - 28
        size: 14
        color: Style.muted
    }
}
