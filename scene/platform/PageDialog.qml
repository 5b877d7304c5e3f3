import QtQuick
import QtWebEngine
import Decant

// A page's alert, confirm or prompt. The page waits until the payer has answered.
Dialog {
    id: dialog

    // Oldest first. Each window of the page may be waiting with one.
    property var questions: []
    readonly property JavaScriptDialogRequest question: questions[0]?.request ?? null
    readonly property bool isAlert: question?.type === JavaScriptDialogRequest.DialogTypeAlert
    readonly property bool isPrompt: question?.type === JavaScriptDialogRequest.DialogTypePrompt

    function ask(request: JavaScriptDialogRequest, asker: Item) {
        questions = questions.concat({request: request, asker: asker});
        if (questions.length === 1)
            prepare();
    }

    // The payer has left that window. Its opener would stay frozen if the question were left open.
    function dropQuestionsOf(asker: Item) {
        const wasShown = questions[0]?.asker === asker;
        for (const waiting of questions) {
            if (waiting.asker === asker)
                waiting.request.dialogReject();
        }
        questions = questions.filter(waiting => waiting.asker !== asker);
        if (wasShown)
            prepare();
    }

    function answer(agreed: bool) {
        if (agreed)
            question.dialogAccept(reply.text);
        else
            question.dialogReject();
        questions = questions.slice(1);
        prepare();
    }

    function prepare() {
        reply.text = question?.defaultText ?? "";
        scroller.contentY = 0;
        if (isPrompt)
            reply.takeFocus();
    }

    visible: question !== null
    title: "The page says"

    // However long the message, the buttons stay on screen.
    Flickable {
        id: scroller
        width: parent.width
        height: Math.min(message.height, dialog.height - 260)
        contentHeight: message.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Body {
            id: message
            objectName: "pageMessage"
            width: scroller.width
            text: dialog.question?.message ?? ""
            color: Style.muted
            wrapMode: Text.Wrap
        }
    }
    Field {
        id: reply
        objectName: "pageInputField"
        visible: dialog.isPrompt
        title: "Your answer"
        onAccepted: dialog.answer(true)
    }
    Row {
        spacing: 12

        GameButton {
            objectName: "pageCancelButton"
            visible: !dialog.isAlert
            width: ok.width
            text: "Cancel"
            color: Style.slate
            onTapped: dialog.answer(false)
        }
        GameButton {
            id: ok
            objectName: "pageOkButton"
            width: dialog.isAlert ? scroller.width : (scroller.width - 12) / 2
            text: "OK"
            onTapped: dialog.answer(true)
        }
    }
}
