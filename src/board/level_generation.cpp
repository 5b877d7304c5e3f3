/*
 * Makes random levels by trial, and shuffles the blocks of a board in play. GenerateRandomLevel
 * takes the size from bandOf and lets drawLayout deal until solve finds a way to win.
 * RearrangeBlocks works on the live places instead, and does not test whether the result can be
 * won. Both seed a new generator from newSeed.
 */
#include "board/level_generation.h"

#include "board/solver.h"
#include "board/tube_manager.h"

std::optional<Layout> LevelGeneration::GenerateRandomLevel(int currentLevel) const {
    const auto band = bandOf(currentLevel);
    if (!band)
        return std::nullopt;

    // One generator serves all the tries, so a rejected draw is followed by fresh numbers and not
    // by the same layout again.
    QRandomGenerator random(newSeed());
    Layout layout;
    do {
        layout = drawLayout(*band, random);
    } while (!solve(layout, band->height));
    return layout;
}

Layout LevelGeneration::drawLayout(const LevelBand& band, QRandomGenerator& random) {
    QList<int> drawn(band.colours + 1, 0);
    Layout layout(band.colours);
    for (InsideTubeHelper& tube : layout) {
        for (int place = 0; place < band.height; ++place) {
            // A colour that has reached its full count is drawn again. This ends because the
            // places number exactly colours times height, so some colour still has blocks left.
            do {
                tube[place] = random.bounded(1, band.colours + 1);
            } while (drawn[tube[place]] == band.height);
            ++drawn[tube[place]];
        }
    }
    repairUniformTubes(layout);
    layout.resize(band.colours + spareTubes);
    return layout;
}

void LevelGeneration::repairUniformTubes(Layout& filled) {
    // The last tube goes first, so the second last is tested with the blocks it has just received.
    // Swapping keeps the colour counts: 1 1 1 1 beside 2 3 4 5 becomes 1 3 1 5.
    for (const qsizetype index : {filled.size() - 1, filled.size() - 2}) {
        InsideTubeHelper& tube = filled[index];
        InsideTubeHelper& before = filled[index - 1];
        if (tube.slot0 == tube.slot1 && tube.slot0 == tube.slot2 && tube.slot0 == tube.slot3) {
            std::swap(tube.slot1, before.slot1);
            std::swap(tube.slot3, before.slot3);
        }
    }
}

void LevelGeneration::RearrangeBlocks(const QList<TubeSlot*>& tubes) const {
    TubeManager* board = TubeManager::instance;
    TubeManager::canRearange = false;
    board->moveHistory.clear();
    // A lift and the undo entries name blocks that are about to be somewhere else.
    board->moveHistoryForAbility.clear();
    board->endLift();

    QList<Slot*> places;
    for (const TubeSlot* tube : tubes) {
        if (!tube->finished)
            places += tube->blocks();
    }

    QRandomGenerator random(newSeed());
    // Iterating by random key gives the ids in random order. A multimap keeps both ids when two
    // keys are equal, so there is one id for every place.
    std::multimap<int, int> idsByKey;
    for (const Slot* place : std::as_const(places))
        idsByKey.emplace(random.bounded(std::numeric_limits<int>::max()), place->cubeID);

    auto next = idsByKey.begin();
    for (Slot* place : std::as_const(places))
        place->UpdateSlot(TubeManager::blockFor((next++)->second));

    board->panels[TubeManager::LossPanel]->setVisible(false);
}
