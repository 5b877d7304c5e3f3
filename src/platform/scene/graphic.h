#pragma once

#include <QColor>
#include <QQuickItem>

/// A scene object whose colour the game can set. The scene decides what is painted in it.
class Graphic : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    using QQuickItem::QQuickItem;

    QColor color() const { return currentColor; }
    void setColor(const QColor& color) {
        if (std::exchange(currentColor, color) != color)
            Q_EMIT colorChanged();
    }

Q_SIGNALS:
    void colorChanged();

private:
    QColor currentColor = Qt::white;
};
