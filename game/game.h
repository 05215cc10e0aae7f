// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position on screen, shared by the game thread and the board view, with what the board's
// marks are drawn from.

#include <bitset>
#include <cstdint>
#include <mutex>

#include "rules/position.h"

// Written only by the game thread; read by every paint.
extern Position g_game;

// Held by the game thread while it writes g_game's board (ResetPosition, PlayMove) and by painting
// while it copies the board, so a paint never sees a move half played. It also guards the two
// records below, which change together with the board.
extern std::mutex g_gameMutex;

// The move played last in this game; square 0 before the first one.
struct LastMove {
    int32_t square = 0;
    int32_t colour = 0;
    bool byComputer = false;
    std::bitset<100> flipped;  // the discs it turned over, by square
};
extern LastMove g_lastMove;  // guarded by g_gameMutex

// The squares a double-click would be accepted on while the game waits for a human move; empty
// at every other time.
extern std::bitset<100> g_humanLegalMoves;  // guarded by g_gameMutex
