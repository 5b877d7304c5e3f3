/*
 * Adds up the blocks of one colour at a time over all tubes of a designed level, and reports a
 * wrong total to the debug log without changing the level.
 */
#include "board/level_checker.h"

#include "board/level_bands.h"
#include "platform/debug_log.h"

namespace {

constexpr int designedColours = 6;

int countBlocks(const Layout& tubes, int colour) {
    int count = 0;
    for (const InsideTubeHelper& tube : tubes) {
        for (int place = 0; place < designedTubeHeight; ++place)
            count += tube[place] == colour;
    }
    return count;
}

} // namespace

void LevelChecker::CheckLevelErrors() const {
    for (const GenerateTubeHelper& design : std::as_const(gameManager->levels)) {
        for (int colour = 1; colour <= designedColours; ++colour) {
            const int count = countBlocks(design.tubes, colour);
            // A level may leave a colour out altogether, so a count of 0 passes, while 3 or 5 is
            // logged.
            if (count == 0 || count == designedTubeHeight)
                continue;
            debugLog::info(QString("error on level: %1 Blocks contaiment: %2 Category: %3")
                               .arg(design.level)
                               .arg(count)
                               .arg(colour));
        }
    }
}
