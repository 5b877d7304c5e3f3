#pragma once

#include "platform/scene/layout_group.h"
#include "themes/coin_popup_owner.h"

/// The shop panel.
class StoreManager : public CoinPopupOwner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* coinsTMP MEMBER coinsTMP)
    Q_PROPERTY(QQuickItem* purchasePanel MEMBER purchasePanel)
    Q_PROPERTY(Label* purchaseText MEMBER purchaseText)
    Q_PROPERTY(LayoutGroup* contentSize MEMBER contentSize)

public:
    Label* coinsTMP = nullptr;
    /// The panel that shows the result of a money purchase, and its text.
    QQuickItem* purchasePanel = nullptr;
    Label* purchaseText = nullptr;
    /// The list of offers.
    LayoutGroup* contentSize = nullptr;

    /// Once advertisements are removed, the list closes up over the offer to remove them.
    void updateSpacing() const;

private:
    void onShown() override;
    Label* balanceLabel() const override { return coinsTMP; }
};
