pragma ComponentBehavior: Bound
import QtQuick
import Decant

// The in-app web view. It is loaded when the first page opens, and the web engine with it.
//
// A page may open further windows, but only one is seen: the newest that has a page or is loading
// one. Closing that one brings back the one before it.
WebSheet {
    id: view

    readonly property WebWindow shown:
        Array.from(windows.children).filter(web => web.isFirst || web.hasPage || web.loading).pop()
        ?? null

    function openWindow(isFirst: bool): WebWindow {
        return windowTemplate.createObject(windows, {isFirst: isFirst}) as WebWindow;
    }

    onLoadRequested: url => openWindow(true).url = url
    onShownChanged: shown?.forceActiveFocus()

    Component {
        id: windowTemplate

        WebWindow {
            id: web
            anchors.fill: parent
            sheet: view
            enabled: view.shown === web
            // Were it hidden outright, its page would be put to sleep on its way to the ending.
            opacity: enabled ? 1 : 0
            onAsked: question => dialog.ask(question, web)
            onClosed: dialog.dropQuestionsOf(web)
            onNewWindowRequested: request => {
                if (request.userInitiated)
                    request.openIn(view.openWindow(false));
            }
        }
    }

    Button { anchors.fill: parent }

    Rectangle {
        id: windows
        anchors.fill: parent
        anchors.topMargin: bar.height
    }

    PageDialog {
        id: dialog
        anchors.fill: windows
        onVisibleChanged: if (!visible) view.shown?.forceActiveFocus()
    }

    Rectangle {
        id: bar
        width: view.width
        height: 72
        color: Style.card

        Body {
            x: 20
            height: bar.height - 4
            text: "Payment"
            font.pixelSize: 26
        }
        GameButton {
            objectName: "webViewCloseButton"
            x: bar.width - width - Style.margin
            y: 10
            icon: view.shown && !view.shown.isFirst ? "back" : "close"
            color: Style.slate
            onTapped: view.shown?.close()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            visible: view.shown?.loading ?? false
            width: bar.width * (view.shown?.loadProgress ?? 0) / 100
            height: 3
            color: Style.gold
        }
    }
}
