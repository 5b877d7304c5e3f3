/*
 * Watches the parent item once its own properties are filled, and makes the content the first time
 * that parent is visible. Later changes find the item set and do nothing.
 */
#include "platform/scene/lazy.h"

#include "platform/scene/templates.h"

void Lazy::componentComplete() {
    auto* host = qobject_cast<QQuickItem*>(parent());
    makeIfVisible(*host);
    connect(host, &QQuickItem::visibleChanged, this, [this, host] {
        // Visibility also flickers while the scene is taken apart, outside a window.
        if (host->window())
            makeIfVisible(*host);
    });
}

void Lazy::makeIfVisible(QQuickItem& host) {
    if (item || !host.isVisible())
        return;
    // Looked up before the copy exists, because the copy itself joins these children.
    const QQuickItem* first = host.childItems().value(0);
    item = copyOf<QQuickItem>(*content, host);
    if (first)
        item->stackBefore(first);
    Q_EMIT itemChanged();
}
