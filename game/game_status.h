// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game is doing now, for the status line: kept by the game thread, read by the window.
//
// The game thread changes it in a few short steps and tells the window through GameView's
// statusChanged, which only posts a message: neither the game thread nor a worker ever waits for
// the window. The window formats the text on its own thread.

#include <chrono>
#include <functional>
#include <string>

enum class GamePhase {
    NotStarted,        // before the first New
    HumanToMove,       // waiting for a double-click of `colour`
    ComputerThinking,  // `colour` is searching (or waiting for its pondered reply) since `since`
    Over,              // `result`: 1 black won, 2 white won, 3 a draw
};

struct GameStatus {
    GamePhase phase = GamePhase::NotStarted;
    int colour = 0;
    std::chrono::steady_clock::time_point since{};
    int passed = 0;  // the colour that had no move at its last turn, until the next move; 0: none
    int result = 0;
    std::string note;  // said in place of the turn while not empty (e.g. a hint being computed)
};

GameStatus CurrentGameStatus();
// Replaces the status and tells the window (when one is there).
void SetGameStatus(const GameStatus& status);
// Changes the status in place, under its lock, and tells the window.
void ChangeGameStatus(const std::function<void(GameStatus&)>& change);
