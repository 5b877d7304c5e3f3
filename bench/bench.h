#pragma once

#include <QList>
#include <QString>

/// Starts the real program and the empty window in turn, and watches them from outside.
void measureLaunch();

/// Runs the game in this process, and plays it.
void measurePlay();

/// Prints one figure, and whether it is within its goal.
void report(const char* what, double figure, const char* unit, double goal,
            const QString& detail = {});

double percentile(QList<double> figures, double fraction);

inline double median(const QList<double>& figures) {
    return percentile(figures, 0.5);
}

double residentMegabytes(qint64 processId);
