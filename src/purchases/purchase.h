#pragma once

#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "purchases/products.h"

/// One offer for money in the shop.
class Purchase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productID MEMBER productID NOTIFY productChanged)
    Q_PROPERTY(Label* priceTMP MEMBER priceTMP)
    Q_PROPERTY(Button* buyButton MEMBER buyButton)
    /// The coins that the product grants, so that the offer cannot promise another number.
    Q_PROPERTY(int coins READ coins NOTIFY productChanged)

public:
    QString productID;
    Label* priceTMP = nullptr;
    Button* buyButton = nullptr;

    int coins() const { return productOf(productID).coins; }

Q_SIGNALS:
    void productChanged();
};
