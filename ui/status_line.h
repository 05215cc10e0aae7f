// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line below the board: one short line that says what is happening now.

#include <chrono>
#include <string>

#include "game/game_status.h"
#include "platform/pm.h"

// The main window's own messages and timer.
inline constexpr ULONG WM_STATUSCHANGED = WM_USER + 1;  // posted by GameView's statusChanged
inline constexpr ULONG TID_THINKING = 1;                // ticks once a second while a computer thinks

// The text for the status with these disc counts at time `now`.
std::string StatusText(const GameStatus& status, int blackDiscs, int whiteDiscs,
                       std::chrono::steady_clock::time_point now);

// GameView's statusChanged: posts WM_STATUSCHANGED to the client, from any thread, without waiting.
void PostStatusChanged(HWND client);

// Shows the current status in the frame's status line (client: the main client window), and
// keeps the thinking timer running exactly while a computer thinks. UI thread.
void UpdateStatusLine(HWND client);
