// The check that follows every pour. A level is lost when no pour is possible, or when the player
// has begun to pour back and forth and that is all that is left.

#include "board/tube_manager.h"
#include "shell/audio_manager.h"

Sequence TubeManager::checkForLoss(TubeSlot* targetTube) {
    // The pour is recorded ahead of the wait, so an undo need not wait for the check. By now the
    // target's top block is one of those just poured.
    if (targetTube && savedSelectedTube) {
        RecordMove(savedSelectedTube, savedTargetTube, movingCubes);
        AddToMoveHistory(savedSelectedTube, targetTube, targetTube->GetTopBlockID(), movingCubes);
    }
    co_await seconds(2);

    // A win uses up one check: the flag is cleared and the board is not judged this time.
    if (levelFinished)
        levelFinished = false;
    else if (CheckForAvailableMoves())
        TriggerLoss();
    else if (DetectMoveLoop())
        CheckForSingleMove();
}

int TubeManager::countPossiblePours() const {
    constexpr int plenty = 5;
    int pours = 0;
    for (const TubeSlot* source : slots) {
        // An empty tube rules out a loss, so counting stops. The value 5 merely has to reach the 3
        // from which CheckForSingleMove clears the history.
        if (source->IsEmpty())
            return plenty;
        if (source->finished)
            continue;
        // Pairs are ordered, so two tubes that can each pour into the other count as two pours.
        for (const TubeSlot* target : slots) {
            pours += target != source && !target->finished &&
                     target->CanAcceptBlock(source->GetTopBlockID());
        }
    }
    return pours;
}

bool TubeManager::CheckForAvailableMoves() const {
    return countPossiblePours() == 0;
}

bool TubeManager::DetectMoveLoop() const {
    // The two oldest pairs count only while they are the newest.
    const qsizetype newest = moveHistory.size() - 1;
    // With 15 entries i runs from 14 down to 3. With three entries just i = 2 is tested, as i = 1
    // is neither the newest nor at least 3.
    for (qsizetype i = newest; i >= 1 && (i == newest || i >= 3); --i) {
        if (moveHistory[i].reverses(moveHistory[i - 1]))
            return true;
    }
    return false;
}

void TubeManager::CheckForSingleMove() {
    const int pours = countPossiblePours();
    // With three or more pours left, the back and forth is forgotten. With one or two, the level
    // is lost if at least as many are reversible: 2 of 2 loses, 1 of 2 plays on.
    if (pours >= 3)
        moveHistory.clear();
    else if (pours >= 1 && DetectMoveLoopComplex() >= pours)
        TriggerLoss();
}

// Tries each pour between two tubes that hold blocks by changing cubeID alone, then restores it,
// so the pictures stay as they were. The count of moved blocks must be exact, or the board would
// be left altered.
int TubeManager::DetectMoveLoopComplex() {
    int reversible = 0;
    for (TubeSlot* source : std::as_const(slots)) {
        for (TubeSlot* target : std::as_const(slots)) {
            if (target == source || IsTubeFull(target) || target->IsEmpty() ||
                !CanMoveToTargetTube(source, target))
                continue;

            const int id = source->GetTopBlockID();
            int moved = 0;
            for (; !IsTubeFull(target) && source->GetTopBlockID() == id; ++moved)
                SimulateMoveBlock(source, target, id);
            // The tops still match if the target filled up before the run was gone. A run of 3
            // into 2 free places leaves one behind and counts; a run of 2 uncovers another colour
            // and does not.
            reversible += CanMoveToTargetTube(target, source);
            for (; moved > 0; --moved)
                UndoMoveBlock(source, target, id);
        }
    }
    return reversible;
}

bool TubeManager::IsTubeFull(const TubeSlot* tube) {
    return !tube->GetLastEmptyBlock();
}

bool TubeManager::CanMoveToTargetTube(const TubeSlot* source, const TubeSlot* target) {
    return !target->finished && source->GetTopBlockID() == target->GetTopBlockID();
}

// The target needs an empty place and the source a block, since neither pointer is tested here.
void TubeManager::SimulateMoveBlock(TubeSlot* source, TubeSlot* target, int blockID) {
    target->GetLastEmptyBlock()->cubeID = blockID;
    GetLastNonEmptyBlock(source)->cubeID = 0;
}

// The same step with the tubes exchanged puts the last moved block back where it came from.
void TubeManager::UndoMoveBlock(TubeSlot* source, TubeSlot* target, int blockID) {
    SimulateMoveBlock(target, source, blockID);
}

Slot* TubeManager::GetLastNonEmptyBlock(const TubeSlot* tube) {
    const auto place = std::ranges::find_if(tube->slots, &Slot::cubeID);
    return place == tube->slots.end() ? nullptr : *place;
}

void TubeManager::TriggerLoss() {
    AudioManager::instance->LoseSound();
    panels[LossPanel]->setVisible(true);
}
