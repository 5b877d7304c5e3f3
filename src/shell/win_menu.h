/*
 * Shows the score it is given and offers the ways on, both of which reset the board through
 * `manager`.
 */
#pragma once

#include "board/tube_manager.h"

/// The win panel. Resetting the board closes it.
class WinMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TubeManager* manager MEMBER manager)
    Q_PROPERTY(Label* scoreTMP MEMBER scoreTMP)
    Q_PROPERTY(Label* coinsTMP MEMBER coinsTMP)

public:
    // Both buttons use it without a check, so the scene has to set it.
    TubeManager* manager = nullptr;
    Label* scoreTMP = nullptr;
    Label* coinsTMP = nullptr;

    void UpdateScore(int score) { scoreTMP->setNumber(score); }
    Q_INVOKABLE void NextLevel();
    Q_INVOKABLE void MainMenu();
};
