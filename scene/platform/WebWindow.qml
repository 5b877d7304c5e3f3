import QtQuick
import QtWebEngine
import Decant

// One window of the web engine, which tells its sheet what the pages in it do. The default profile
// is off the record, so nothing is kept on disk.
WebEngineView {
    id: web

    required property WebSheet sheet
    // The window that the game opened, as against one that a page did.
    required property bool isFirst
    // The engine gives every page that arrives a title: its address, if it brings none.
    readonly property bool hasPage: title !== "" && sheet.isWebAddress(url)
    property string lastStarted

    signal asked(JavaScriptDialogRequest question)
    signal closed

    function close() {
        if (isFirst) {
            sheet.closeRequested();
        } else {
            closed();
            destroy();
        }
    }

    // The payment goes on in the first window, whatever becomes of the others.
    function fail(code: int, message: string, address: url) {
        if (isFirst)
            sheet.loadFailed(code, message, address);
        else
            close();
    }

    function reportStart(address: url) {
        lastStarted = address;
        sheet.pageStarted(address);
    }

    backgroundColor: sheet.backgroundColor
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    onWindowCloseRequested: close()
    onContextMenuRequested: request => request.accepted = true
    // Without a handler the engine copies a page's console into our log, card numbers and all.
    onJavaScriptConsoleMessage: {}
    onLoadProgressChanged: sheet.progressChanged(loadProgress / 100)
    onRenderProcessTerminated: (status, code) => fail(code, "The page crashed", url)

    onJavaScriptDialogRequested: request => {
        request.accepted = true;
        // A leave-page guard would stand between the payer and the success address.
        if (request.type === JavaScriptDialogRequest.DialogTypeBeforeUnload)
            request.dialogAccept();
        else
            asked(request);
    }

    // A started load would miss every redirect, and whatever begins while a page is still loading.
    onNavigationRequested: request => {
        if (!request.isMainFrame)
            return;
        reportStart(request.url);
        if (!sheet.isWebAddress(request.url))
            request.reject();
    }

    // A script can also move on to another address without asking for it.
    onUrlChanged: if (hasPage && String(url) !== lastStarted) reportStart(url)

    onLoadingChanged: load => {
        // A page with an error status has arrived all the same. Real errors are negative.
        if (load.status === WebEngineView.LoadSucceededStatus || load.errorCode >= 400) {
            sheet.pageFinished(load.errorCode, load.url);
        } else if (load.status === WebEngineView.LoadFailedStatus) {
            fail(load.errorCode, load.errorString, load.url);
        } else if (load.status === WebEngineView.LoadStoppedStatus) {
            // The engine refuses another app's address without asking us.
            if (String(load.url) !== lastStarted && !sheet.isWebAddress(load.url))
                reportStart(load.url);
            // A download or an empty answer leaves the page as it was, if there was one.
            if (isFirst && !hasPage)
                fail(load.errorCode, "No page arrived", load.url);
        }
    }
}
