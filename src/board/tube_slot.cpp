#include "board/tube_slot.h"

#include "board/tube_manager.h"

void TubeSlot::joinBoard(TubeManager* board, int position) {
    tubeManager = board;
    number = position;
    setObjectName(objectName() + QString::number(number));
    Q_EMIT numberChanged();
}

void TubeSlot::OnTap() {
    const TubeSlot* lifted = tubeManager->selectedTube;
    if (finished || (IsEmpty() && !lifted) || preventSelecting)
        return;

    if (!lifted) {
        tubeManager->selectedTube = this;
        tubeManager->DeleteTempBlocks();
        tubeManager->SelectTube();
    } else if (lifted != this) {
        tubeManager->PlaceSelection(this, true);
    } else {
        tubeManager->endLift();
    }
}

int TubeSlot::GetTopBlockID() const {
    const Slot* top = TubeManager::GetLastNonEmptyBlock(this);
    return top ? top->cubeID : 0;
}

Slot* TubeSlot::GetLastEmptyBlock() const {
    const auto place = std::find_if(slots.rbegin(), slots.rend(),
                                    [](const Slot* slot) { return slot->cubeID == 0; });
    return place == slots.rend() ? nullptr : *place;
}

int TubeSlot::GetSecondBlockID() const {
    return slots[slots.size() - 2]->cubeID;
}

bool TubeSlot::CanAcceptBlock(int blockID) const {
    return IsEmpty() || (blockID == GetTopBlockID() && GetLastEmptyBlock());
}

QList<Slot*> TubeSlot::blocks() const {
    QList<Slot*> occupied = slots;
    occupied.removeIf([](const Slot* slot) { return slot->cubeID == 0; });
    return occupied;
}

QList<Slot*> TubeSlot::topRun() const {
    QList<Slot*> run;
    for (Slot* slot : blocks()) {
        if (slot->cubeID != GetTopBlockID())
            break;
        run.append(slot);
    }
    return run;
}

void TubeSlot::hideBelowTopRun() {
    for (Slot* slot : blocks().sliced(topRun().size()))
        slot->setHidden(true);
}

void TubeSlot::UnhideBlocks() {
    for (Slot* slot : topRun())
        slot->setHidden(false);
}

void TubeSlot::CheckForComplete() {
    if (topRun().size() != slots.size())
        return;

    finished = true;
    Q_EMIT finishedChanged();
    // It may have been lifted while its last block was in flight.
    if (tubeManager->selectedTube == this)
        tubeManager->endLift();
    tubeManager->moveHistoryForAbility.clear();
    tubeManager->CheckForFinishedLevel();
}
