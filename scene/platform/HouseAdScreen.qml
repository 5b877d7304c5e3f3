pragma ComponentBehavior: Bound
import QtQuick
import Decant

// Our own advertisement, for the game's themes.
HouseAd {
    id: ad

    visible: false

    Lazy {
        Picture {
            width: ad.width
            height: ad.height
            sprite: "qrc:/assets/themes/orbit/game.svg"
            cover: true

            Button {
                anchors.fill: parent
                onTapped: ad.clicked()
            }
            Notice {
                visible: true
                x: Style.margin
                y: 22
                icon: "video"
                text: "Test advertisement"
                color: Style.slate
            }
            GameButton {
                objectName: "adCloseButton"
                x: parent.width - width - Style.margin
                y: 12
                icon: "close"
                color: ad.secondsLeft > 0 ? Style.slate : Style.green
                onTapped: ad.close()
            }

            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 360)
                spacing: 24

                Icon {
                    width: parent.width
                    height: Math.round(width / 3)
                    name: "logo"
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16

                    ShowTube { art: "qrc:/assets/themes/twilight/"; cell: 40; blocks: [5, 4, 2] }
                    ShowTube { art: "qrc:/assets/themes/lagoon/"; cell: 40; blocks: [3, 7, 6, 1] }
                    ShowTube { art: "qrc:/assets/themes/bakery/"; cell: 40; blocks: [8, 2, 4, 7] }
                    ShowTube { art: "qrc:/assets/themes/orbit/"; cell: 40; blocks: [1, 6, 5] }
                }
                Paragraph {
                    text: "Pour in a whole new world with Themes!"
                    color: "white"
                    size: 22
                }
                Paragraph {
                    color: Style.gold
                    size: 18
                    text: {
                        if (ad.secondsLeft > 0)
                            return (ad.rewarded ? "Reward in " : "Ends in ") + ad.secondsLeft + " s";
                        return ad.rewarded ? "Close to collect your reward" : "Thanks for watching";
                    }
                }
            }
        }
    }
}
