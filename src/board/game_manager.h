#pragma once

#include "board/layout.h"
#include "platform/scene/component.h"

#include <future>

/// An entry of the block catalogue.
struct Blocks {
    int blockID = 0;
    QUrl icon;
};

/// Holds the game's data: the block catalogue, the designed levels and two switches.
class GameManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool experimentMode MEMBER experimentMode)
    /// The catalogue's ids, in the order of the themes' block sprites.
    Q_PROPERTY(QList<int> blockIDs MEMBER blockIDs)

public:
    static inline QPointer<GameManager> instance;
    /// Advertisements have been removed.
    static inline bool noADS = false;

    /// A tester switch: the start-up ignores the profile and the level file.
    bool experimentMode = false;
    QList<Blocks> blocks;
    QList<GenerateTubeHelper> levels;
    /// The tube template of the level on the board.
    QQmlComponent* currentTubeslot = nullptr;

    GameManager();
    void onStarted() override;

private:
    void onCreated() override;

    QList<int> blockIDs;
    /// The levels are read on another thread while the rest of the scene is created.
    std::future<DesignedLevels> levelsBeingRead;
};
