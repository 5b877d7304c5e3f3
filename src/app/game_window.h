#pragma once

#include <QQuickView>

/// The portrait window with the scene in it, created and started but not yet shown.
class GameWindow : public QQuickView {
public:
    /// The tester switches are properties at the top of Scene.qml.
    explicit GameWindow(const QVariantMap& testerSwitches = {});

    /// Completes the scene with what the first frame can do without.
    void addOverlays();
};
