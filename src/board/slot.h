#pragma once

#include "board/game_manager.h"
#include "board/temp_block.h"

/// One place of a tube.
class Slot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* icon MEMBER icon)
    Q_PROPERTY(Picture* hiddenIcon MEMBER hiddenIcon)
    /// Its block belongs to the lifted run, so the scene draws it faint.
    Q_PROPERTY(bool lifted MEMBER lifted NOTIFY liftedChanged)

public:
    Picture* icon = nullptr;
    /// The overlay that covers a hidden block.
    Picture* hiddenIcon = nullptr;
    /// The block that the place holds, hidden or still in flight as it may be. 0 when empty.
    int cubeID = 0;
    bool slotHidden = false;

    void UpdateSlot(const Blocks& block);
    /// Takes the block, but leaves it to the arriving flight to show it.
    void UpdateSlotInAdvance(const Blocks& block);
    void RemoveSlot();
    void DezactivateSlot();
    void ActivateSlot();

    void setHidden(bool hidden);
    void setLifted(bool isLifted);

    /// A place waits for the block that flies to it. When it is emptied or refilled meanwhile, that
    /// block vanishes, and its arrival does not show the place.
    void await(TempBlock* block) { awaited = block; }
    bool awaits(const TempBlock* block) const { return awaited == block; }

Q_SIGNALS:
    void liftedChanged();

private:
    void callOffArrival();

    bool lifted = false;
    QPointer<TempBlock> awaited;
};
