import QtQuick
import Decant

PauseMenu {
    id: panel

    readonly property Graphic resumeButton: resume

    anchors.fill: parent
    visible: false
    soundsIMG: Picture { id: soundIcon }

    Dialog {
        title: "Paused"

        GameButton {
            id: resume
            objectName: "resumeButton"
            width: parent.width
            height: 60
            icon: "play"
            text: "Resume"
            textSize: 22
            onTapped: panel.visible = false
        }
        GameButton {
            objectName: "pauseRestartButton"
            width: parent.width
            icon: "restart"
            text: "Restart"
            color: Style.slate
            onTapped: panel.Restart()
        }
        GameButton {
            objectName: "pauseSoundButton"
            width: parent.width
            sprite: soundIcon.sprite
            text: "Sound"
            color: Style.slate
            clicks: false
            onTapped: panel.ChangeAudio()
        }
        GameButton {
            objectName: "giveUpButton"
            width: parent.width
            icon: "flag"
            text: "Give up"
            color: Style.slate
            onTapped: panel.GiveUp()
        }
    }
}
