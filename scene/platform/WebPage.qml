import QtQuick
import QtWebEngine
import Decant

// The in-app web view. Only this file imports the web engine, and it is loaded when the first page
// opens. The default profile is off the record, so nothing is kept on disk.
WebSheet {
    id: sheet

    onLoadRequested: url => web.url = url

    Button { anchors.fill: parent }
    Rectangle { anchors.fill: web }

    WebEngineView {
        id: web
        anchors.fill: parent
        anchors.topMargin: bar.height
        backgroundColor: sheet.backgroundColor
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

        Component.onCompleted: forceActiveFocus()
        onContextMenuRequested: request => request.accepted = true
        // There is one view, so a link to a new window opens here.
        onNewWindowRequested: request => {
            if (request.userInitiated && sheet.isWebAddress(request.requestedUrl))
                url = request.requestedUrl;
        }
        onWindowCloseRequested: sheet.closeRequested()
        onLoadProgressChanged: sheet.progressChanged(loadProgress / 100)
        onRenderProcessTerminated: (status, code) => sheet.loadFailed(code, "The page crashed", url)

        onNavigationRequested: request => {
            if (!request.isMainFrame)
                return;
            // A redirect never shows as a started load.
            if (request.navigationType === WebEngineNavigationRequest.RedirectNavigation)
                sheet.pageStarted(request.url);
            if (!sheet.isWebAddress(request.url))
                request.reject();
        }

        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadStartedStatus)
                sheet.pageStarted(load.url);
            // A page with an error status has arrived all the same. Real errors are negative.
            else if (load.status === WebEngineView.LoadSucceededStatus || load.errorCode >= 400)
                sheet.pageFinished(load.errorCode, load.url);
            else if (load.status === WebEngineView.LoadFailedStatus)
                sheet.loadFailed(load.errorCode, load.errorString, load.url);
        }
    }

    Rectangle {
        id: bar
        width: sheet.width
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
            icon: "close"
            color: Style.slate
            onTapped: sheet.closeRequested()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            visible: web.loading
            width: bar.width * web.loadProgress / 100
            height: 3
            color: Style.gold
        }
    }
}
