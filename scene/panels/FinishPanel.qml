import QtQuick
import Decant

Dialog {
    id: panel

    visible: false
    illustration: "crown"
    title: "You did it!"

    Paragraph {
        text: "All 999 levels are sorted. Thank you for playing to the last drop!"
    }
    GameButton {
        objectName: "finishCloseButton"
        width: parent.width
        icon: "home"
        text: "Menu"
        color: Style.green
        onTapped: panel.visible = false
    }
}
