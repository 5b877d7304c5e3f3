#pragma once

#include "board/level_bands.h"
#include "platform/scene/component.h"

#include <QRandomGenerator>

class TubeSlot;

/// Draws the random levels, and reshuffles a board.
class LevelGeneration : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<LevelGeneration> instance;

    void onStarted() override { instance = this; }

    /// A new layout that can be won, for a level number counted from 1. There is none beyond the
    /// last level.
    std::optional<Layout> GenerateRandomLevel(int currentLevel) const;

    /// Shuffles the blocks of the unfinished tubes among the places that they occupy.
    void RearrangeBlocks(const QList<TubeSlot*>& tubes) const;

    /// One draw, which may be one that cannot be won.
    static Layout drawLayout(const LevelBand& band, QRandomGenerator& random);

    /// Breaks up each of the last two tubes if its first four blocks are equal.
    static void repairUniformTubes(Layout& filled);

    /// Gives the seed of each new level and reshuffle. A test can make them repeatable.
    std::function<quint32()> newSeed = [] { return QRandomGenerator::global()->generate(); };
};
