// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

Position g_game{};
std::mutex g_gameMutex;
LastMove g_lastMove;
std::bitset<100> g_humanLegalMoves;
