// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value of one move as the root search scores it, for advice beside the game's own search
// (the values shown on the board) and for the review of a finished game.

#include <cstdint>

#include "rules/position.h"

// The value (black's point of view) of the move that NextMove last found in p: the position after
// it searched to depth - 1 with no bound, as the root search at `depth` scores it but never cut
// short; within the endgame depth the final disc difference under best play. p has its colours
// set; neither p nor g_searchDepth changes.
int32_t MoveValue(const Position& p, int32_t depth);
