#pragma once

#include "app/game_window.h"
#include "platform/platform.h"

/// The game as a player runs it: on real time, with real sound and the player's own save files.
class Application {
public:
    Application();

    /// Where the save files are. It can be asked before anything of Qt is set up.
    static QString dataFolder();

    GameWindow& window() { return *gameWindow; }

private:
    Platform services;
    std::optional<GameWindow> gameWindow;
};
