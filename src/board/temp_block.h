#pragma once

#include "platform/scene/picture.h"

/// A block outside the places: lifted, or flying into a place.
///
/// The rules keep it at its place and fly it in a straight line. The scene draws its image raised,
/// and on a curve through the mouths of the tubes, from the properties here. They are in window
/// coordinates.
class TempBlock : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* image MEMBER image)
    /// How many blocks of its run lie above it.
    Q_PROPERTY(int depth MEMBER depth NOTIFY routeChanged)
    Q_PROPERTY(QPointF start MEMBER start NOTIFY routeChanged)
    Q_PROPERTY(qreal startMouth MEMBER startMouth NOTIFY routeChanged)
    Q_PROPERTY(QPointF end MEMBER end NOTIFY routeChanged)
    Q_PROPERTY(qreal endMouth MEMBER endMouth NOTIFY routeChanged)
    /// 0 while lifted, then rising to 1 over the flight.
    Q_PROPERTY(qreal progress MEMBER progress NOTIFY progressChanged)

public:
    Picture* image = nullptr;

    void standAt(QPointF position, qreal mouth, int blocksAbove);
    void headFor(QPointF position, qreal mouth);
    void setProgress(qreal fraction);

Q_SIGNALS:
    void routeChanged();
    void progressChanged();

private:
    int depth = 0;
    QPointF start;
    qreal startMouth = 0;
    QPointF end;
    qreal endMouth = 0;
    qreal progress = 0;
};
