#include "platform/storage/file_saver.h"

#include "platform/debug_log.h"
#include "platform/failure.h"
#include "platform/sequences/waits.h"
#include "platform/storage/files.h"

namespace {
constexpr double retryDelay = 2;
}

bool FileSaver::save(const QString& path, const QByteArray& content) {
    try {
        write(path, content);
    } catch (const Failure& failure) {
        debugLog::error("Cannot write " + path + ": " + failure.message());
        if (unsaved.isEmpty())
            retries.startSequence(keepTrying());
        unsaved[path] = content;
        return false;
    }
    return true;
}

void FileSaver::write(const QString& path, const QByteArray& content) {
    if (preserved.contains(path) && files::exists(path)) {
        // The old file makes way only for content that is already on disk.
        const QString ready = path + ".new";
        files::write(ready, content);
        debugLog::error("The unreadable " + path + " is kept as " + files::setAside(path));
        files::rename(ready, path);
    } else {
        files::write(path, content);
    }
    preserved.remove(path);
    unsaved.remove(path);
    if (unsaved.isEmpty())
        retries.stopAllSequences();
}

void FileSaver::saveWhatIsLeft() {
    for (const QString& path : unsaved.keys()) {
        try {
            write(path, unsaved.value(path));
            debugLog::info("Wrote " + path + " after all");
        } catch (const Failure&) {
            // The log has it once already.
        }
    }
}

Sequence FileSaver::keepTrying() {
    while (true) {
        co_await seconds(retryDelay);
        saveWhatIsLeft();
    }
}
