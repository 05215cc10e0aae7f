#pragma once
// What the game thread needs of the user interface: painting the board into the client window,
// the procedure of the result dialogs, and word that the status changed. The shell fills it in
// when it creates the window, so that game control does not depend on the user interface's code.

#include "platform/pm.h"

struct GameView {
    void (*paintBoard)(HWND hwnd, int full) = nullptr;
    PFNWP resultDialogProc = nullptr;
    // The game status changed (game/game_status.h); called on any thread, must not wait.
    void (*statusChanged)(HWND hwnd) = nullptr;
};

extern GameView g_gameView;
