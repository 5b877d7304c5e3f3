/*
 * Spends an ability's charge when its button is used. MenuManager holds the stored count and the
 * button shows a copy, so UseAbility lowers both before it acts on the board and saves.
 */
#include "board/ability.h"

#include "board/tube_manager.h"
#include "platform/saturating.h"
#include "shell/menu_manager.h"

void Ability::UpdateData() {
    setCount(FindAbility(abilityID));
}

void Ability::setCount(int count) {
    abilityCount = count;
    countTMP->setNumber(count);
    Q_EMIT abilityCountChanged();
}

int Ability::FindAbility(int abilityID) {
    const int* stored = MenuManager::instance->chargesOf(abilityID);
    return stored ? *stored : 0;
}

void Ability::UseAbility() {
    TubeManager* board = TubeManager::instance;
    // An undo without a move to take back must not cost a charge.
    const bool nothingToUndo = abilityID == Undo && board->moveHistoryForAbility.isEmpty();
    if (TubeManager::delayAbility || abilityCount < 1 || nothingToUndo || board->isWinPending())
        return;

    setCount(abilityCount - 1);
    if (int* stored = MenuManager::instance->chargesOf(abilityID))
        *stored = saturatingAdd(*stored, -1);
    board->UseAbility(abilityID);
    startSequence(delayAbility());
    MenuManager::instance->SaveGame();
}

Sequence Ability::delayAbility() {
    // The flag is static, so one use blocks every ability button for two seconds.
    TubeManager::delayAbility = true;
    co_await seconds(2);
    TubeManager::delayAbility = false;
}
