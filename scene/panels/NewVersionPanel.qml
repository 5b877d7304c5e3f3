import QtQuick
import Decant

CheckUpdate {
    id: check

    newVersionPanel: panel

    Dialog {
        id: panel
        objectName: "newVersionPanel"
        visible: false
        illustration: "gift"
        title: "New version"
        closeName: "newVersionCloseButton"
        onClosed: visible = false

        Paragraph { text: "A fresh Decant is in the store." }
        GameButton {
            objectName: "updateButton"
            width: parent.width
            icon: "download"
            text: "Update"
            color: Style.green
            onTapped: check.OpenPlayStore()
        }
    }
}
