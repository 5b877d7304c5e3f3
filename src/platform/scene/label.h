#pragma once

#include "platform/scene/graphic.h"

/// A text that the game writes and the scene draws.
class Label : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString styledText READ styledText NOTIFY textChanged)

public:
    using Graphic::Graphic;

    QString text() const { return currentText; }
    void setText(const QString& text);
    void setNumber(qint64 number) { setText(QString::number(number)); }

    /// The text for Qt's styled-text format: `<color=green>…</color>` is rendered, and everything
    /// else stands for itself.
    QString styledText() const;

Q_SIGNALS:
    void textChanged();

private:
    QString currentText;
};
