#pragma once

#include "platform/scene/component.h"
#include "platform/scene/label.h"

/// A panel with a coin popup, which shows a change of the balance for a second.
class CoinPopupOwner : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* coinsAnimPanel MEMBER coinsAnimPanel)
    Q_PROPERTY(Label* coinsAnimText MEMBER coinsAnimText)

public:
    QQuickItem* coinsAnimPanel = nullptr;
    Label* coinsAnimText = nullptr;
    /// The popup is running.
    bool checkStatus = false;

    /// A popup that replaces another stops every sequence of the panel.
    void showCoinsAnim(int count);

protected:
    virtual Label* balanceLabel() const = 0;
    void showBalance() const;

private:
    Sequence CoinsAnim();
};
