#pragma once

#include "themes/store_manager.h"

/// An offer of undo or reshuffle charges for coins.
class StoreItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoreManager* manager MEMBER manager)
    Q_PROPERTY(int itemID MEMBER itemID NOTIFY offerChanged)
    Q_PROPERTY(int itemCount MEMBER itemCount NOTIFY offerChanged)
    Q_PROPERTY(int itemPrice MEMBER itemPrice NOTIFY offerChanged)

public:
    StoreManager* manager = nullptr;
    /// The ability whose charges it sells. Only undo and reshuffle are for sale.
    int itemID = 0;
    int itemCount = 0;
    int itemPrice = 0;

    Q_INVOKABLE void BuyItem();

Q_SIGNALS:
    void offerChanged();
};
