/*
 * Fills and empties one place, keeping its block id, picture and awaited flight in step. Code that
 * replaces or removes the block calls off the flight first, so that a late arrival cannot show the
 * place.
 */
#include "board/slot.h"

void Slot::UpdateSlot(const Blocks& block) {
    callOffArrival();
    UpdateSlotInAdvance(block);
    icon->setVisible(true);
}

void Slot::UpdateSlotInAdvance(const Blocks& block) {
    icon->setSprite(block.icon);
    cubeID = block.blockID;
}

void Slot::RemoveSlot() {
    callOffArrival();
    icon->setVisible(false);
    cubeID = 0;
    setHidden(false);
    setLifted(false);
}

void Slot::DezactivateSlot() {
    icon->setColor(QColor(255, 255, 255, 0));
}

void Slot::ActivateSlot() {
    icon->setColor(Qt::white);
}

void Slot::setHidden(bool hidden) {
    slotHidden = hidden;
    hiddenIcon->setVisible(hidden);
}

void Slot::setLifted(bool isLifted) {
    // The signal goes out on a real change alone, so CancelSelection can clear every place freely.
    if (std::exchange(lifted, isLifted) != isLifted)
        Q_EMIT liftedChanged();
}

void Slot::callOffArrival() {
    if (awaited)
        awaited->setVisible(false);
    awaited.clear();
}
