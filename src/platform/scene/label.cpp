#include "platform/scene/label.h"

#include <QRegularExpression>

void Label::setText(const QString& text) {
    if (std::exchange(currentText, text) != text)
        Q_EMIT textChanged();
}

QString Label::styledText() const {
    QString styled = currentText.toHtmlEscaped();
    if (!currentText.contains("<color="))
        return styled;

    static const QRegularExpression colorTag("&lt;color=(#?\\w+)&gt;(.*?)&lt;/color&gt;");
    styled.replace(colorTag, R"(<font color="\1">\2</font>)");
    // Qt's own "green" is too dark to read on the game's panels.
    return styled.replace(R"(color="green")", R"(color="#5dff8f")");
}
