/*
 * Places a loose block on the straight line between its start and end, and signals each change to
 * the scene.
 */
#include "board/temp_block.h"

#include "platform/scene/templates.h"

void TempBlock::standAt(QPointF position, qreal mouth, int blocksAbove) {
    setWorldPosition(*this, position);
    start = position;
    startMouth = mouth;
    depth = blocksAbove;
    // Start and end coincide until a later headFor gives a destination.
    headFor(position, mouth);
}

void TempBlock::headFor(QPointF position, qreal mouth) {
    end = position;
    endMouth = mouth;
    Q_EMIT routeChanged();
}

void TempBlock::setProgress(qreal fraction) {
    progress = fraction;
    // From 100 to 300, a fraction of 0.25 gives 150.
    setWorldPosition(*this, start + (end - start) * progress);
    Q_EMIT progressChanged();
}
