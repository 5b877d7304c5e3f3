import QtQuick
import Decant

ThemeManager {
    id: panel

    required property TubeGrid grid
    required property Item decorLayer
    readonly property Label coinsLabel: page.coins
    readonly property url scenery: page.scenery

    opacity: 0
    enabled: false
    coins: page.coins
    themesBackground: page.background
    coinsAnimPanel: page.popup
    coinsAnimText: page.popupText
    adsTimer: cooldown
    adsTimerText: cooldown.label
    noInternet: offline

    Page {
        id: page
        visible: panel.opacity > 0
        title: "Themes"
        backName: "themesCloseButton"
        onClosed: panel.HideInterface()

        Notice {
            id: offline
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "offline"
            text: "No internet connection"
        }

        Card {
            width: parent.width
            height: 80

            Caption {
                x: 18
                y: 12
                text: "Free coin"
                size: 18
            }
            Caption {
                x: 18
                y: 42
                visible: !cooldown.visible
                text: "One video every hour"
                color: Style.muted
                size: 14
            }
            Notice {
                id: cooldown
                x: 14
                y: 40
                icon: "clock"
                color: Style.well
            }
            GameButton {
                objectName: "coinVideoButton"
                x: parent.width - width - 12
                y: 14
                width: 128
                icon: "video"
                text: "Watch"
                color: cooldown.visible ? Style.slate : Style.green
                clicks: false
                onTapped: panel.WatchAdsBTN()
            }
        }

        ThemeList {
            width: parent.width
            manager: panel
            grid: panel.grid
            decorLayer: panel.decorLayer
        }
    }
}
