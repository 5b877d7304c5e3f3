#pragma once

#include <QQuickItem>

/// A list whose spacing the game can set. The scene lays the entries out.
class LayoutGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    using QQuickItem::QQuickItem;

    qreal spacing() const { return gap; }
    void setSpacing(qreal spacing) {
        if (std::exchange(gap, spacing) != spacing)
            Q_EMIT spacingChanged();
    }

Q_SIGNALS:
    void spacingChanged();

private:
    qreal gap = 0;
};
