/*
 * Makes copies of QML components under a parent, ending the program if one cannot be created, and
 * converts between an item's centre and window coordinates.
 */
#include "platform/scene/templates.h"

#include <QQmlContext>

QQuickItem* copyOfTemplate(QQmlComponent& original, QQuickItem& parent) {
    QQmlContext* context = original.creationContext();
    auto* copy =
        qobject_cast<QQuickItem*>(original.beginCreate(context ? context : qmlContext(&parent)));
    if (!copy)
        qFatal("Broken template: %s", qPrintable(original.errorString()));
    // The parent comes first, so that the copy's bindings find it when they first run.
    copy->setParent(&parent);
    copy->setParentItem(&parent);
    original.completeCreate();
    return copy;
}

QPointF worldPosition(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

// The item needs a parent item. For a 40 by 20 item whose target is (100, 50) in the parent, the
// position becomes (80, 40).
void setWorldPosition(QQuickItem& item, QPointF position) {
    item.setPosition(item.parentItem()->mapFromScene(position) - item.boundingRect().center());
}
