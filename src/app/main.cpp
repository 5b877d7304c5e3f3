#include "app/application.h"
#include "app/graphics.h"
#include "platform/debug_log.h"
#include "platform/storage/folder_lock.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    qSetMessagePattern("%{type}: %{message}");

    // Two copies on one data folder would each save over the other's progress.
    const FolderLock saves(Application::dataFolder());
    if (saves.isTaken()) {
        debugLog::error("Decant is already running.");
        return EXIT_FAILURE;
    }

    chooseRenderer();
    const QGuiApplication qt(argc, argv);
    const Application game;
    return QGuiApplication::exec();
}
