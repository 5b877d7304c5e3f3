#include "platform/scene/component.h"

void Component::componentComplete() {
    QQuickItem::componentComplete();
    onCreated();
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Visibility also flickers while the scene is put together and taken apart, outside a window.
    if (change != ItemVisibleHasChanged || !isComponentComplete() || !window())
        return;
    if (data.boolValue)
        onShown();
    else
        onHidden();
}
