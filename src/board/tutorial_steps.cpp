// The board's two steps of the first level's tutorial. Tube 1 is the one to pour onto.

#include "board/tube_manager.h"

void TubeManager::FirstTutorial() {
    TubeSlot* target = slots.value(1);
    if (!target)
        return;

    tutorial->setVisible(true);
    tutorial->ShowText("Tap the block with fewer blocks first.", 0);
    for (Slot* place : std::as_const(target->slots))
        place->icon->setColor(QColor::fromRgbF(1, 1, 1, 0.7F));
    target->preventSelecting = true;
}

void TubeManager::Secondtutorial() {
    TubeSlot* target = slots.value(1);
    if (!target)
        return;

    target->preventSelecting = false;
    tutorial->stopAllSequences();
    tutorial->handIcon->setVisible(false);
    tutorial->ShowText("Now, move it to the tube with more green blocks.", 1);
}
