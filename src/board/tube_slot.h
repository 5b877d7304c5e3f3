#pragma once

#include "board/slot.h"

class TubeManager;

/// One tube on the board. Its blocks always lie together at the bottom.
class TubeSlot : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The scene shows the marks of a finished tube while this is set.
    Q_PROPERTY(bool finished MEMBER finished NOTIFY finishedChanged)
    /// The tube's position in build order, by which the scene lays it out.
    Q_PROPERTY(int number MEMBER number NOTIFY numberChanged)

public:
    /// The places, from the top down.
    QList<Slot*> slots;
    TubeManager* tubeManager = nullptr;
    /// The block id of the run lifted from this tube.
    int selectedID = 0;
    bool finished = false;
    /// The tutorial's lock: taps are ignored.
    bool preventSelecting = false;

    /// The template adds its places, from the top down.
    Q_INVOKABLE void addPlace(Slot* place) { slots.append(place); }
    void joinBoard(TubeManager* board, int position);

    Q_INVOKABLE void OnTap();

    int GetTopBlockID() const;
    bool IsEmpty() const { return GetTopBlockID() == 0; }
    /// The lowest empty place, if there is one.
    Slot* GetLastEmptyBlock() const;
    /// The id of the second block from the bottom.
    int GetSecondBlockID() const;
    bool CanAcceptBlock(int blockID) const;
    bool IsFinished() const { return finished; }
    /// The occupied places, from the top down.
    QList<Slot*> blocks() const;
    /// The places of the equal blocks on top, from the top down.
    QList<Slot*> topRun() const;

    void hideBelowTopRun();
    void UnhideBlocks();
    void CheckForComplete();

    void PrepareBlocksToAnimate(QPointF startPos, const QUrl& icon);
    void StartMovingAnimation(TempBlock* block, Slot* slot, QPointF endPos);
    void StartMovingAnimationUndo(TempBlock* block, Slot* slot, QPointF endPos);

Q_SIGNALS:
    void finishedChanged();
    void numberChanged();

private:
    /// A flight alone owns its block, so the block also goes when the flight ends with its tube.
    using FlyingBlock = std::unique_ptr<TempBlock>;

    static FlyingBlock takeOver(TempBlock* block);
    Sequence MovingAnimatedBlock(FlyingBlock block, Slot* slot, QPointF endPos);
    Sequence MovingAnimatedBlockUndo(FlyingBlock block, Slot* slot, QPointF endPos);
    Sequence fly(TempBlock* block, Slot* slot, QPointF endPos);
    qreal mouth() const { return mapToScene({0, 0}).y(); }

    int number = 0;
};
