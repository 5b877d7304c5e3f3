import QtQuick
import Decant

WinMenu {
    id: panel

    readonly property Graphic nextLevelButton: next

    anchors.fill: parent
    visible: false
    scoreTMP: score.label
    coinsTMP: coins.label

    Dialog {
        illustration: "trophy"
        title: "Level complete!"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            bottomPadding: 8

            Counter { id: score; icon: "star"; size: 22; maximumWidth: 160 }
            Counter { id: coins; size: 22 }
        }
        GameButton {
            id: next
            objectName: "nextLevelButton"
            width: parent.width
            height: 60
            icon: "next"
            text: "Next level"
            textSize: 22
            onTapped: panel.NextLevel()
        }
        GameButton {
            objectName: "winMenuButton"
            width: parent.width
            icon: "home"
            text: "Menu"
            color: Style.slate
            onTapped: panel.MainMenu()
        }
    }
}
