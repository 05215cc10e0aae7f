#pragma once
// The position on screen, shared by the game thread and the board view.

#include <mutex>

#include "rules/position.h"

// Written only by the game thread; read by every paint.
extern Position g_game;

// Held by the game thread while it writes g_game's board (ResetPosition, PlayMove) and by painting
// while it copies the board, so a paint never sees a move half played.
extern std::mutex g_gameMutex;
