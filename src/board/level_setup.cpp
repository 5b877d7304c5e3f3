// How a level gets onto the board, and off it again.

#include "board/level_generation.h"
#include "board/tube_manager.h"
#include "platform/debug_log.h"
#include "platform/saturating.h"
#include "platform/scene/templates.h"
#include "shell/menu_manager.h"
#include "themes/theme_manager.h"

namespace {
/// From this level index on, every level hides blocks; before it, every tenth.
constexpr int firstAlwaysHiddenLevel = 801;
} // namespace

void TubeManager::onShown() {
    for (Ability* ability : std::as_const(abilities))
        ability->UpdateData();
    StartNewGame();
}

// Takes the level index from the menu, builds the board and then sets the labels. The undo history
// is emptied because its entries name tubes of an earlier board; moveHistory is left as it is.
void TubeManager::StartNewGame() {
    tutorial->reset();
    outcome = Outcome::Open;
    currentMoves = 0;
    currentLevel = MenuManager::instance->currentLevel;

    // Indexes count from 0, so 49 is the last designed level and 50 the first random one.
    if (currentLevel < designedLevelCount)
        GenerateLevel(currentLevel);
    else
        GenerateLevel();

    levelTMP->setText(MenuManager::levelName(currentLevel));
    movesTMP->setNumber(currentMoves);
    moveHistoryForAbility.clear();

    if (currentLevel == 1) {
        tutorial->setVisible(true);
        tutorial->startSequence(tutorial->FinalTutorial());
    } else if (currentLevel == 0) {
        FirstTutorial();
    }
}

void TubeManager::ResetLevel() {
    stopAllSequences();
    outcome = Outcome::Open;
    // The lift ends while the tubes still exist, because CancelSelection goes through slots to
    // clear their marks.
    endLift();
    tutorial->reset();
    // The list is emptied before the first tube is deleted, so nothing that runs during the
    // deletion can find a dangling pointer in it.
    qDeleteAll(std::exchange(slots, {}));
    for (QQuickItem* panel : std::as_const(panels))
        panel->setVisible(false);
}

void TubeManager::GenerateLevel(qint64 targetLevel) {
    const auto& levels = GameManager::instance->levels;
    // A bad index is logged and builds no tubes.
    if (targetLevel < 0 || targetLevel >= levels.size()) {
        debugLog::error(QString("There is no designed level of index %1").arg(targetLevel));
        return;
    }
    buildTubes(levels[targetLevel].tubes, designedTubeHeight);
}

void TubeManager::GenerateLevel() {
    // Bands go by level number, which is one more than the index: index 50 is level 51.
    const int levelNumber = saturatingAdd(currentLevel, 1);
    const auto band = bandOf(levelNumber);

    // A stored layout is played again so that a restart brings back the same level. A testing
    // level or the tester abilities force a new draw.
    bool replay = levelAlreadyGenerated && MenuManager::instance->testingLevel <= 0 &&
                  !settings->TesterAbilities;
    // A layout of the wrong size or with wrong colour counts is replaced before buildTubes can use
    // it.
    if (replay && band && !band->fits(savedLevelSetup)) {
        debugLog::error(QString("The stored layout does not fit level %1").arg(levelNumber));
        replay = false;
    }
    if (!replay) {
        // Beyond the last band there is no layout, so an empty one is stored and the return below
        // leaves the board without tubes.
        savedLevelSetup =
            LevelGeneration::instance->GenerateRandomLevel(levelNumber).value_or(Layout());
        levelAlreadyGenerated = true;
        MenuManager::instance->SaveLevel();
    }
    if (!band)
        return;

    buildTubes(savedLevelSetup, band->height);
    // The tenth levels come first in this choice: index 809 is level 810 and hides blocks in all
    // tubes, while index 810 goes to HideBlocksLevel.
    if (levelNumber % 10 == 0) {
        hiddenLevel = true;
        HideBlocks();
    } else if (currentLevel >= firstAlwaysHiddenLevel) {
        hiddenLevel = true;
        HideBlocksLevel();
    }
}

// New tubes are appended to slots, so those of the previous level must have been removed by
// ResetLevel. An id of 0 is skipped and leaves the place as the template made it.
void TubeManager::buildTubes(const Layout& layout, int height) {
    QQmlComponent* original = ThemeManager::instance->currentTheme->tubeTemplate(height);
    GameManager::instance->currentTubeslot = original;
    tubeCount = int(layout.size());
    tubeHeight = height;
    Q_EMIT shapeChanged();

    for (int number = 0; number < tubeCount; ++number) {
        auto* tube = copyOf<TubeSlot>(*original, *tubeGrid);
        tube->joinBoard(this, number);
        slots.append(tube);
        for (int place = 0; place < height; ++place) {
            if (const int id = layout[number][place])
                tube->slots[place]->UpdateSlot(blockFor(id));
        }
    }
}

void TubeManager::HideBlocks() {
    for (TubeSlot* tube : std::as_const(slots))
        tube->hideBelowTopRun();
}

void TubeManager::HideBlocksLevel() {
    // At index 850 the first two tubes hide blocks, at index 950 the first four.
    const int count = currentLevel < 900 ? 2 : currentLevel < 1000 ? 4 : 5;
    for (TubeSlot* tube : slots.mid(0, count))
        tube->hideBelowTopRun();
}

// The pointer leads into the catalogue's own list, so it must not be kept across a change to that
// list.
const Blocks* TubeManager::FindBlock(int id) {
    for (const Blocks& block : std::as_const(GameManager::instance->blocks)) {
        if (block.blockID == id)
            return &block;
    }
    return nullptr;
}

Blocks TubeManager::blockFor(int id) {
    if (const Blocks* block = FindBlock(id))
        return *block;
    debugLog::error(QString("The block catalogue has no id %1").arg(id));
    // The id is kept even without a sprite, so the place still counts as filled for the rules.
    return {id, {}};
}
