#pragma once

#include "platform/scene/component.h"
#include "platform/scene/label.h"

/// A button of the game screen that spends a stored charge.
class Ability : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int abilityID MEMBER abilityID)
    Q_PROPERTY(int abilityCount MEMBER abilityCount NOTIFY abilityCountChanged)
    Q_PROPERTY(Label* countTMP MEMBER countTMP)

public:
    /// Ability 3 is counted and spent, and does nothing.
    enum Kind { Undo = 1, Reshuffle = 2 };
    Q_ENUM(Kind)

    int abilityID = 0;
    /// The button's copy of the stored count.
    int abilityCount = 0;
    Label* countTMP = nullptr;

    void UpdateData();
    /// The stored count of an ability, or 0 for an unknown one.
    static int FindAbility(int abilityID);
    Q_INVOKABLE void UseAbility();

Q_SIGNALS:
    void abilityCountChanged();

private:
    void setCount(int count);
    static Sequence delayAbility();
};
