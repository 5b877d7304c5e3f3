import QtQuick
import Decant

// A full-screen page: a bar with a way back, a title and the coins, over a scrolling column.
Button {
    id: page

    default property alias content: column.data
    property alias title: heading.text
    property alias backName: back.objectName
    property alias scenery: backdrop.sprite
    readonly property Picture background: backdrop
    readonly property Label coins: balance.label
    readonly property Item popup: coinPopup
    readonly property Label popupText: coinPopup.label
    readonly property int columnWidth: Math.min(width, Style.pageWidth) - 2 * Style.margin
    readonly property int columnX: (width - columnWidth) / 2

    signal closed

    anchors.fill: parent
    onVisibleChanged: list.contentY = 0

    Picture {
        id: backdrop
        anchors.fill: parent
        cover: true
    }

    Flickable {
        id: list
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: column.height + 2 * Style.margin
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: column
            x: page.columnX
            y: Style.margin
            width: page.columnWidth
            spacing: Style.margin
        }
    }

    Rectangle {
        visible: list.contentHeight > list.height
        x: page.columnX + page.columnWidth + 4
        y: list.y + list.visibleArea.yPosition * list.height + 4
        width: 4
        height: list.visibleArea.heightRatio * list.height - 8
        radius: 2
        color: "#60ffffff"
    }

    Rectangle {
        id: bar
        width: page.width
        height: 72
        color: Style.glass

        GameButton {
            id: back
            x: page.columnX
            y: 10
            icon: "back"
            color: Style.slate
            onTapped: page.closed()
        }
        Caption {
            id: heading
            x: back.x + 62
            y: 18
            size: 26
        }
        Counter {
            id: balance
            x: page.columnX + page.columnWidth - width
            y: 15
        }
        Counter {
            id: coinPopup
            visible: false
            anchors.right: balance.right
            y: 60
            color: Style.well
            border.color: Style.gold
            size: 22
        }
    }
}
