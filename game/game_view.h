// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game thread needs of the user interface: painting the board into the client window,
// showing the result of a finished game, and word that the status changed. The shell fills it in
// when it creates the window, so that game control depends neither on the user interface's code
// nor on its resource ids.

#include "platform/pm.h"

struct GameView {
    void (*paintBoard)(HWND hwnd, int full) = nullptr;
    // Shows the result dialog for GameResult's outcome (1 black wins, 2 white wins, 3 a draw),
    // owned by the client window, and returns when the user has closed it.
    void (*showResult)(HWND clientWindow, int result) = nullptr;
    // The game status changed (game/game_status.h); called on any thread, must not wait.
    void (*statusChanged)(HWND hwnd) = nullptr;
    // True while the board still turns the discs of the last move over; any thread, never waits.
    // The game thread shows a computer's move, and a game's result, only once it is false.
    bool (*animating)() = nullptr;
};

extern GameView g_gameView;
