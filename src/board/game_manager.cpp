#include "board/game_manager.h"

#include "platform/debug_log.h"
#include "platform/platform.h"
#include "platform/storage/json_reader.h"

void GameManager::onCreated() {
    for (const int id : std::as_const(blockIDs))
        blocks.append(Blocks{id, {}});

    try {
        const QByteArray text = platform().textResource(levelsResource).value_or("");
        levels = json::parse<DesignedLevels>(text).levels;
    } catch (const Failure& failure) {
        debugLog::error("Cannot read the designed levels: " + failure.message());
    }
}
