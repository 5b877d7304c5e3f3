#pragma once

#include "platform/sequences/waits.h"

#include <QPointer>
#include <QQuickItem>

/// A scene object with behaviour. The scene fills its properties and binds taps to its operations.
/// Its sequences go on while it is hidden, and end with it.
class Component : public QQuickItem, public SequenceOwner {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuickItem::QQuickItem;

    /// The start step: once, when the whole scene has been created, before the first frame.
    virtual void onStarted() {}

protected:
    /// The scene has filled the properties. Other objects may not be complete yet.
    virtual void onCreated() {}
    /// The object has become visible, by its own flag or by a parent's.
    virtual void onShown() {}
    virtual void onHidden() {}

    void componentComplete() final;
    void itemChange(ItemChange change, const ItemChangeData& data) final;
};
