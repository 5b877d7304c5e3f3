import QtQuick
import Decant

SettingsPanel {
    id: panel

    anchors.fill: parent
    visible: false
    soundsIMG: Picture { id: soundIcon }
    getLevel: level
    getCoins: coins

    Dialog {
        title: "Settings"
        closeName: "settingsCloseButton"
        onClosed: panel.visible = false

        GameButton {
            objectName: "settingsSoundButton"
            width: parent.width
            sprite: soundIcon.sprite
            text: "Sound"
            color: Style.slate
            clicks: false
            onTapped: panel.ChangeAudio()
        }
        GameButton {
            objectName: "contactButton"
            width: parent.width
            icon: "mail"
            text: "Contact us"
            color: Style.slate
            onTapped: panel.OnClickContactUsButton()
        }
        Field {
            id: level
            objectName: "getLevel"
            visible: false
            title: "Jump to level index"
            hint: "0"
        }
        Field {
            id: coins
            objectName: "getCoins"
            visible: false
            title: "Add coins"
            hint: "0"
        }
        GameButton {
            objectName: "settingsSaveButton"
            width: parent.width
            icon: "check"
            text: "Save"
            color: Style.green
            clicks: false
            onTapped: {
                panel.Save();
                panel.visible = false;
            }
        }
    }
}
