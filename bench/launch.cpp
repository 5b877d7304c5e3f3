/*
 * Compares the game with an empty window by launch time and by memory, each as a ratio. A Launched
 * starts a program and blocks until its log reports a frame, and its destructor ends the program.
 * Each Launched here is a temporary, gone by the end of its statement, so two programs never run
 * side by side.
 */
#include "bench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {

// An odd count gives the median a true middle: index 20 of 0 to 40.
constexpr int launches = 41;

/// A program of this build, run until it has painted. Qt Quick's own log says when that is.
class Launched {
public:
    explicit Launched(const QString& program) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        process.setProcessEnvironment(environment);
        // Qt logs to standard error by default, which readAll would miss without merging.
        process.setProcessChannelMode(QProcess::MergedChannels);

        QElapsedTimer stopwatch;
        stopwatch.start();
        process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
        for (QByteArray said; !said.contains("rame rendered"); said += process.readAll()) {
            if (!process.waitForReadyRead())
                qFatal("%s did not paint: %s", qPrintable(program), said.constData());
        }
        milliseconds = double(stopwatch.nsecsElapsed()) / 1e6;
    }

    ~Launched() {
        // The wait matters because a game still alive would keep its folder lock, and the next one
        // would quit without painting.
        process.kill();
        process.waitForFinished();
    }

    /// Once sound, network and advertising have started too.
    double settledMegabytes() const {
        QThread::sleep(2);
        return residentMegabytes(process.processId());
    }

    double milliseconds = 0;

private:
    QProcess process;
};

void reportRatio(const char* what, double game, double empty, const char* unit, double goal) {
    report(what, game / empty, "x", goal,
           QString::asprintf("%.0f %s against an empty window's %.0f", game, unit, empty));
}

} // namespace

void measureLaunch() {
    QList<double> game, empty;
    for (int i = 0; i < launches; ++i) {
        empty += Launched("decant-empty-window").milliseconds;
        game += Launched("decant").milliseconds;
    }
    reportRatio("launch to first frame, median", median(game), median(empty), "ms", 1.6);

    const double emptyMemory = Launched("decant-empty-window").settledMegabytes();
    const double gameMemory = Launched("decant").settledMegabytes();
    reportRatio("resident memory at the menu", gameMemory, emptyMemory, "MB", 2);
}
