// The move itself: lifting a run, pouring it, and putting it back.

#include "board/tube_manager.h"
#include "platform/debug_log.h"
#include "platform/saturating.h"
#include "platform/scene/templates.h"
#include "shell/audio_manager.h"

namespace {

/// Which of the lifted blocks, counted from the top, flies next when the run does not fit.
int blockThatFlies(int tubeHeight, int lifted, int freePlaces) {
    // The index must stay below the number of lifted blocks, because placeOneBlock takes that
    // element from tempSlots. Here one place is free and the top block goes.
    if (lifted == 2)
        return 0;
    // With 4 lifted and 3 free, the indexes are 2, 1 and 0 in turn, which leaves the deepest block
    // behind.
    if (tubeHeight == 6)
        return lifted <= 4 ? freePlaces - 1 : 0;
    if (lifted == tubeHeight)
        return freePlaces == 2 ? 0 : 1;
    return lifted - 2;
}

} // namespace

void TubeManager::OnBoardTap() {
    if (selectedTube)
        endLift();
}

// The caller must have set selectedTube. The run is counted in cubesCount while
// PrepareBlocksToAnimate is called once for each of its blocks, from the top down.
void TubeManager::SelectTube() {
    cubesCount = 0;
    movingCubes = 0;
    if (currentLevel == 0)
        Secondtutorial();

    selectedTube->selectedID = selectedTube->GetTopBlockID();
    for (Slot* place : selectedTube->topRun()) {
        ++cubesCount;
        place->setLifted(true);
        // After a reshuffle a hidden block can belong to the run. A lift does not give it away.
        const Picture* face = place->slotHidden ? place->hiddenIcon : place->icon;
        selectedTube->PrepareBlocksToAnimate(worldPosition(*place), face->sprite());
    }
}

void TubeManager::PlaceSelection(TubeSlot* targetTube, bool /*checkSimulation*/) {
    bool restFits = SimulationPlacement(targetTube);
    if (canPlaceBlocks == 0) {
        endLift();
        return;
    }
    // A refused pour returns without reaching endPour, so it counts no move and starts no check.
    if (!targetTube->CanAcceptBlock(selectedTube->selectedID)) {
        cubesCount = 0;
        endLift();
        return;
    }

    // The free places are measured again after each block. A run of 3 over 2 free places pours
    // twice, then stops with canPlaceBlocks at 0 and cubesCount at 1, so the pour is not complete.
    while (canPlaceBlocks > 0) {
        placeOneBlock(targetTube, restFits);
        if (cubesCount == 0)
            break;
        restFits = SimulationPlacement(targetTube);
    }
    endPour(cubesCount == 0);
}

void TubeManager::placeOneBlock(TubeSlot* targetTube, bool restFits) {
    Slot* place = targetTube->GetLastEmptyBlock();
    // The place takes its id before the block arrives, so the next SimulationPlacement already
    // counts it as filled.
    place->UpdateSlotInAdvance(blockFor(selectedTube->selectedID));

    // When the whole run fits, the deepest block flies first, as it goes to the lowest free place.
    qsizetype flying = tempSlots.size() - 1;
    if (!restFits) {
        flying = blockThatFlies(tubeHeight, cubesCount, canPlaceBlocks);
        debugLog::info(QString::number(canPlaceBlocks));
    }
    targetTube->StartMovingAnimation(tempSlots.takeAt(flying), place, worldPosition(*place));
    AudioManager::instance->MoveBlockSound();

    RemoveSelectionBlock();
    --cubesCount;
    ++movingCubes;
    // endLift clears selectedTube, so the loss check needs its own record of both tubes.
    savedSelectedTube = selectedTube;
    savedTargetTube = targetTube;
}

void TubeManager::endPour(bool complete) {
    // This must come before endLift, after which selectedTube is null.
    if (hiddenLevel)
        selectedTube->UnhideBlocks();
    // A pour cut short by a full target counts no move, and leaves earlier checks waiting.
    if (complete) {
        UpdateMoves();
        // Earlier checks are stopped before the new one starts, or it would be stopped with them.
        // After a win the running sequences are left alone.
        if (!levelFinished)
            stopAllSequences();
    }
    startSequence(checkForLoss(savedTargetTube));
    endLift();
}

bool TubeManager::SimulationPlacement(const TubeSlot* targetTubeSlot) {
    canPlaceBlocks = int(targetTubeSlot->slots.size() - targetTubeSlot->blocks().size());
    return canPlaceBlocks >= cubesCount;
}

void TubeManager::RemoveSelectionBlock() {
    const auto& places = selectedTube->slots;
    // The run lies on top, so the first match from the top is its uppermost remaining block.
    const auto place = std::ranges::find(places, selectedTube->selectedID, &Slot::cubeID);
    if (place != places.end())
        (*place)->RemoveSlot();
}

void TubeManager::UpdateMoves() {
    currentMoves = saturatingAdd(currentMoves, 1);
    movesTMP->setNumber(currentMoves);
}

void TubeManager::CancelSelection() {
    for (const TubeSlot* tube : std::as_const(slots)) {
        for (Slot* place : tube->blocks()) {
            place->icon->setColor(Qt::white);
            place->setLifted(false);
        }
    }
}

void TubeManager::DeleteTempBlocks() {
    // Blocks in flight have already been taken out of tempSlots, so they survive this.
    for (TempBlock* block : std::exchange(tempSlots, {}))
        delete block;
}

// Calling this with nothing lifted does no harm, so UndoMove and ResetLevel do not ask first.
void TubeManager::endLift() {
    selectedTube.clear();
    CancelSelection();
    DeleteTempBlocks();
}
