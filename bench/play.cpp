/*
 * Runs the game inside this process and measures what it costs at rest, when a level starts and
 * while blocks fly. Player records the main thread's processor time at each swapped frame, and its
 * measurements share that list. The menu has to be measured before StartLevel, and the level and
 * flight measurements need the board that it opens.
 */
#include "app/application.h"
#include "bench.h"
#include "platform/scene/templates.h"
#include "shell/menu_manager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <ctime>

namespace {

constexpr int lastLevel = 998;

/// Sleeps in the event loop. QTest::qWait would poll, and count as work.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double threadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

class Player : public QObject {
public:
    Player() {
        connect(&game.window(), &QQuickWindow::frameSwapped, this, [this] {
            const double now = threadMilliseconds();
            // Work since the previous frame counts towards this one. The first entry spans
            // everything before it, so the list is cleared before its values are used.
            frames += now - std::exchange(lastFrameEnded, now);
        });
        // Leaves time for the work that Application puts off until after the first frame.
        runFor(1500);
    }

    void measureIdle(const char* framesTitle, const char* loadTitle) {
        constexpr int milliseconds = 3000;
        runFor(500);
        frames.clear();
        const std::clock_t before = std::clock();
        runFor(milliseconds);
        // std::clock adds up the processor time of all threads, so 30 ms over the 3000 gives 1%.
        const double used = 1e3 * double(std::clock() - before) / CLOCKS_PER_SEC;
        report(framesTitle, double(frames.size()), "frames", 0);
        report(loadTitle, 100 * used / milliseconds, "%", 1);
    }

    void measureLevelStarts() {
        QList<double> times;
        double warmedUp = 0;
        for (int level = 0; level < 400; ++level) {
            // Memory is first read after 100 levels, so that what the early ones settle is not
            // taken for growth.
            if (level == 100)
                warmedUp = residentMegabytes(QCoreApplication::applicationPid());
            QElapsedTimer stopwatch;
            stopwatch.start();
            board()->levelAlreadyGenerated = false;
            restart();
            times += double(stopwatch.nsecsElapsed()) / 1e6;
            // Drawing falls outside the stopwatch, but each level still gets a frame before the
            // next replaces it.
            awaitFrame();
        }
        report("level start on the largest band, median", median(times), "ms", 16,
               "generating and saving included");
        report("memory growth over 300 more levels",
               residentMegabytes(QCoreApplication::applicationPid()) - warmedUp, "MB", 0.5);
    }

    /// A run of six flies from corner to corner of a board of ten tubes.
    void measureFlights() {
        board()->savedLevelSetup = Layout(10);
        for (int tube = 0; tube < 8; ++tube) {
            // Tube 0 holds six of block 1. The next seven hold blocks 2 to 8, six of each and
            // never two alike together: tube 1 reads 3, 4, 5, 6, 7, 8.
            for (int place = 0; place < 6; ++place)
                board()->savedLevelSetup[tube][place] = tube == 0 ? 1 : 2 + (tube + place) % 7;
        }
        QList<double> inFlight;
        int slowestAnswer = 0;
        for (int round = 0; round < 20; ++round) {
            restart();
            runFor(100);
            slowestAnswer = std::max(slowestAnswer, framesUntilTapShows(0));
            runFor(150);
            frames.clear();
            // Tube 0's run is already lifted, and this tap sends it to tube 9. The 600 ms below
            // outlast the half-second flight.
            tap(9);
            runFor(600);
            inFlight += frames;
        }
        report("a tap shows within", slowestAnswer, "frames", 1);
        report("frame with six blocks flying, 99th percentile", percentile(inFlight, 0.99), "ms", 8,
               QString::asprintf("median %.2f over %d frames", median(inFlight),
                                 int(inFlight.size())));
    }

private:
    static TubeManager* board() { return TubeManager::instance; }

    static void restart() {
        board()->ResetLevel();
        board()->StartNewGame();
    }

    void tap(int tube) {
        QTest::mouseClick(&game.window(), Qt::LeftButton, {},
                          worldPosition(*board()->slots[tube]).toPoint());
    }

    void awaitFrame() {
        // Sleeps between events, and ends only when the frameSwapped handler has lengthened the
        // list.
        for (const qsizetype before = frames.size(); frames.size() == before;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    /// Counts frames up to the first that is drawn with the tube's run lifted.
    int framesUntilTapShows(int tube) {
        int count = 0;
        bool shown = false;
        // Destroyed before the two counters above, which ends the connection while they still
        // exist.
        const QObject whileCounting;
        connect(&game.window(), &QQuickWindow::frameSwapped, &whileCounting, [&] {
            // The frame that first shows the lift is counted too, so 1 is the best result, and
            // later frames add nothing.
            count += !shown;
            shown = !board()->tempSlots.isEmpty();
        });
        tap(tube);
        while (!shown)
            awaitFrame();
        return count;
    }

    Application game;
    /// The processor time that the main thread took for each frame, rules and drawing together.
    QList<double> frames;
    double lastFrameEnded = 0;
};

} // namespace

void measurePlay() {
    Player player;
    player.measureIdle("idle menu, drawn in 3 s", "idle menu, share of a core");
    MenuManager::instance->currentLevel = lastLevel;
    MenuManager::instance->StartLevel();
    player.measureIdle("idle board, drawn in 3 s", "idle board, share of a core");
    player.measureLevelStarts();
    player.measureFlights();
}
