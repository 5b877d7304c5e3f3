#pragma once

#include "app/game_window.h"
#include "platform/platform.h"

/// The game as a player runs it: on real time, with real sound and the player's own save files.
class Application {
public:
    Application();

    GameWindow& window() { return *gameWindow; }

private:
    Platform services;
    std::optional<GameWindow> gameWindow;
};
