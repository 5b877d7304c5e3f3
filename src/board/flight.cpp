// How a tube makes temporary blocks and flies them into its places.

#include "board/tube_manager.h"
#include "platform/scene/templates.h"

namespace {
constexpr double flightDuration = 0.5;
}

void TubeSlot::PrepareBlocksToAnimate(QPointF startPos, const QUrl& icon) {
    auto* block = copyOf<TempBlock>(*tubeManager->slotPrefab, *tubeManager->tempSlotParent);
    // The size before appending is the block's place in the lifted run: 0 for the first, 1 for the
    // second.
    block->standAt(startPos, mouth(), int(tubeManager->tempSlots.size()));
    block->image->setSprite(icon);
    tubeManager->tempSlots.append(block);
}

TubeSlot::FlyingBlock TubeSlot::takeOver(TempBlock* block) {
    // It is still drawn by the item that it was made under, but no longer deleted with it.
    block->setParent(nullptr);
    // The sequence that receives this now owns the block and keeps it alive until the flight is
    // over.
    return FlyingBlock(block);
}

void TubeSlot::StartMovingAnimation(TempBlock* block, Slot* slot, QPointF endPos) {
    startSequence(MovingAnimatedBlock(takeOver(block), slot, endPos));
}

void TubeSlot::StartMovingAnimationUndo(TempBlock* block, Slot* slot, QPointF endPos) {
    startSequence(MovingAnimatedBlockUndo(takeOver(block), slot, endPos));
}

Sequence TubeSlot::MovingAnimatedBlock(FlyingBlock block, Slot* slot, QPointF endPos) {
    co_await fly(block.get(), slot, endPos);
    CheckForComplete();
}

// Unlike a move, an undo does not check whether the tube is complete.
Sequence TubeSlot::MovingAnimatedBlockUndo(FlyingBlock block, Slot* slot, QPointF endPos) {
    co_await fly(block.get(), slot, endPos);
}

Sequence TubeSlot::fly(TempBlock* block, Slot* slot, QPointF endPos) {
    slot->await(block);
    block->image->setColor(Qt::white);
    block->headFor(endPos, mouth());
    co_await everyFrameFor(
        flightDuration, [block](double elapsed) { block->setProgress(elapsed / flightDuration); });
    // The last frame may fall short of the full duration, so the end is set exactly.
    block->setProgress(1);
    // If the slot no longer awaits this block by the time it lands, the landing leaves the icon
    // alone.
    if (slot->awaits(block))
        slot->icon->setVisible(true);
}
