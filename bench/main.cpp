/*
 * Runs the two measurements in turn and holds the helpers that print, rank and read their figures.
 * The environment is set before anything starts, so the launched programs and the game in this
 * process all save into the temporary folder.
 */
#include "app/graphics.h"
#include "bench.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <unistd.h>

void report(const char* what, double figure, const char* unit, double goal, const QString& detail) {
    std::printf("%-44s %7.2f %-6s goal %-4g %-6s %s\n", what, figure, unit, goal,
                figure <= goal ? "ok" : "MISSED", qPrintable(detail));
    std::fflush(stdout);
}

// Takes the nearest rank without interpolating: the median of 400 figures is at index
// qRound(199.5) = 200. The list must not be empty.
double percentile(QList<double> figures, double fraction) {
    std::ranges::sort(figures);
    return figures[qRound(fraction * double(figures.size() - 1))];
}

double residentMegabytes(qint64 processId) {
    // The second field of statm counts resident pages.
    QFile pages(QString("/proc/%1/statm").arg(processId));
    pages.open(QFile::ReadOnly);
    return pages.readAll().split(' ')[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int main(int argc, char* argv[]) {
    // On the same disk as the build, since a temporary folder may lie in memory and flatter saves.
    const QTemporaryDir data(QString(*argv) + "-data");
    qputenv("XDG_DATA_HOME", QFileInfo(data.path()).absoluteFilePath().toLocal8Bit());
    QLoggingCategory::setFilterRules("decant=false");

    chooseRenderer();
    const QGuiApplication qt(argc, argv);
    measureLaunch();
    measurePlay();
}
