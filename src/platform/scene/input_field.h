/*
 * Gives a label a second colour, kept apart from the text colour and grey until it is set. Setting
 * the same colour again emits no signal, so nothing bound to it updates.
 */
#pragma once

#include "platform/scene/label.h"

/// A text that the player types.
class InputField : public Label {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor placeholderColor READ placeholderColor WRITE setPlaceholderColor NOTIFY
                   placeholderColorChanged)

public:
    using Label::Label;

    QColor placeholderColor() const { return hintColor; }
    void setPlaceholderColor(const QColor& color) {
        if (std::exchange(hintColor, color) != color)
            Q_EMIT placeholderColorChanged();
    }

Q_SIGNALS:
    void placeholderColorChanged();

private:
    QColor hintColor = Qt::gray;
};
