import QtQuick
import Decant

LostMenu {
    id: panel

    required property Ads ads
    readonly property Item offlineNotice: offline

    anchors.fill: parent
    visible: false
    lostTextTMP: message
    rearangeBTN: reshuffle
    noInternet: offline
    lostTexts: [
        "So close! One more try?",
        "Even the best alchemists spill a little.",
        "That was a tricky one. You've got this!",
        "All bottled up! A fresh start will help.",
        "Good effort! Try keeping a tube free.",
        "No harm done. Shall we go again?"
    ]

    Dialog {
        illustration: "stuck"
        title: "Out of moves"

        Paragraph {
            id: message
            text: "So close! One more try?"
        }
        Notice {
            id: offline
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "offline"
            text: "No internet connection"
        }
        GameButton {
            id: reshuffle
            objectName: "lossReshuffleButton"
            width: parent.width
            icon: panel.needsVideo ? "video" : "reshuffle"
            text: panel.needsVideo ? "Watch to reshuffle" : "Reshuffle"
            color: Style.green
            onTapped: panel.ads.ShowRewardAdsForRearange()
        }
        GameButton {
            objectName: "lossRestartButton"
            width: parent.width
            icon: "restart"
            text: "Restart"
            onTapped: panel.RestartLevel()
        }
        GameButton {
            objectName: "lossMenuButton"
            width: parent.width
            icon: "home"
            text: "Menu"
            color: Style.slate
            onTapped: panel.MainMenu()
        }
    }
}
