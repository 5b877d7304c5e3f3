#pragma once

#include <QQmlComponent>
#include <QQuickItem>

QQuickItem* copyOfTemplate(QQmlComponent& original, QQuickItem& parent);

/// Makes a copy of a template under `parent`. Deleting the copy takes it off the screen and makes
/// every QPointer to it null at once.
template <class T>
T* copyOf(QQmlComponent& original, QQuickItem& parent) {
    return qobject_cast<T*>(copyOfTemplate(original, parent));
}

/// The centre of an item, in window coordinates.
QPointF worldPosition(const QQuickItem& item);
void setWorldPosition(QQuickItem& item, QPointF position);
