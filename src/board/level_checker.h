#pragma once

#include "board/game_manager.h"

/// A development aid: logs each colour of a designed level that does not have four blocks.
class LevelChecker : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameManager* gameManager MEMBER gameManager)

public:
    GameManager* gameManager = nullptr;

    void onStarted() override { CheckLevelErrors(); }
    void CheckLevelErrors() const;
};
