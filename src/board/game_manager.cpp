/*
 * Parses the designed levels on another thread from construction on, and collects them in the
 * start step.
 */
#include "board/game_manager.h"

#include "platform/debug_log.h"
#include "platform/platform.h"
#include "platform/storage/json_reader.h"

GameManager::GameManager()
    : levelsBeingRead(std::async(std::launch::async, json::parse<DesignedLevels>,
                                 platform().textResource("levels").value_or(""))) {}

void GameManager::onCreated() {
    for (const int id : std::as_const(blockIDs))
        blocks.append(Blocks{id, {}});
}

void GameManager::onStarted() {
    instance = this;
    try {
        // Waits for the parse to end and rethrows its Failure here, in which case levels stays
        // empty.
        levels = levelsBeingRead.get().levels;
    } catch (const Failure& failure) {
        debugLog::error("Cannot read the designed levels: " + failure.message());
    }
}
