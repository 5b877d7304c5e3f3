/*
 * Puts the game together: first the services, then the window whose scene uses them, and after the
 * first frame the overlays, the scheduler, the sound card and the icon.
 */
#include "app/application.h"

#include "app/real_platform.h"
#include "platform/scene/sprite_cache.h"
#include "platform/sequences/live_scheduler.h"
#include "platform/services/sound_card.h"

#include <QIcon>
#include <QStandardPaths>

QString Application::dataFolder() {
    // The name is part of the path returned below, so it has to be set first.
    QCoreApplication::setApplicationName("decant");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

Application::Application() {
    useRealServices(services, dataFolder());
    auto* scheduler = new LiveScheduler;
    auto* soundCard = new SoundCard;
    services.scheduler.reset(scheduler);
    services.audio.reset(soundCard);

    gameWindow.emplace();
    // Whatever the first frame can do without waits until that frame is on screen.
    const auto afterFirstFrame = [=, this] {
        window().addOverlays();
        scheduler->begin();
        soundCard->open();
        const QUrl icon("qrc:/assets/ui/app_icon.svg");
        window().setIcon(QPixmap::fromImage(spriteImage(icon, {128, 128})->get()));
    };
    // Queued, so the work runs from the window's event loop after the frame, and single-shot, so
    // later frames do not repeat it.
    QObject::connect(&window(), &QQuickWindow::frameSwapped, &window(), afterFirstFrame,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    window().show();
}
