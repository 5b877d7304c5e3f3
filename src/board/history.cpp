// The two histories of pours, the undo, and the abilities that change the board.

#include "board/level_generation.h"
#include "board/tube_manager.h"
#include "platform/scene/templates.h"

void TubeManager::RecordMove(TubeSlot* sourceTube, TubeSlot* targetTube, int blockCount) {
    moveHistory.append({sourceTube, targetTube, blockCount});
    // A call adds one entry, so dropping one is enough to keep the limit.
    if (moveHistory.size() > maxMoveHistory)
        moveHistory.removeFirst();
}

void TubeManager::AddToMoveHistory(TubeSlot* source, TubeSlot* target, int blockID,
                                   int blockCount) {
    moveHistoryForAbility.append({source, target, blockID, blockCount});
    if (moveHistoryForAbility.size() > maxUndoHistory)
        moveHistoryForAbility.removeFirst();
}

void TubeManager::UndoMove() {
    // This empties tempSlots, so the loop at the end lands just the blocks taken from the target
    // here.
    endLift();
    if (moveHistoryForAbility.isEmpty())
        return;
    // The entry leaves the history even when one of its tubes has been destroyed since and nothing
    // can be undone.
    const Move move = moveHistoryForAbility.takeLast();
    if (!move.SourceTube || !move.TargetTube)
        return;

    Blocks taken;
    // The id and sprite are read before RemoveSlot clears them. One value serves the whole run,
    // because a pour moves a single colour.
    for (Slot* place : move.TargetTube->blocks().mid(0, move.blockCount)) {
        taken = {place->cubeID, place->icon->sprite()};
        move.TargetTube->PrepareBlocksToAnimate(worldPosition(*place), taken.icon);
        place->RemoveSlot();
    }

    // The deepest block goes first. UpdateSlotInAdvance sets cubeID at once, so the next turn
    // finds the next free place while this block is still flying.
    while (!tempSlots.isEmpty() && !IsTubeFull(move.SourceTube)) {
        Slot* place = move.SourceTube->GetLastEmptyBlock();
        place->UpdateSlotInAdvance(taken);
        move.SourceTube->StartMovingAnimationUndo(tempSlots.takeLast(), place,
                                                  worldPosition(*place));
    }
}

void TubeManager::UseAbility(int ability) {
    if (ability == Ability::Undo)
        UndoMove();
    else if (ability == Ability::Reshuffle)
        LevelGeneration::instance->RearrangeBlocks(slots);
}
