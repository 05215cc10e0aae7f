#pragma once
// The value of one move as the root search sees it, searched out in full: what the moves' values
// and the hint show a player, and what the disc scale's calibration measures.

#include <cstdint>

#include "rules/position.h"

// The value (black's point of view) of the move that NextMove last found in p: the position after
// it searched to depth - 1 with no bound, as the root search at `depth` scores it but never cut
// short; within the endgame depth the final disc difference under best play.
int32_t MoveValue(const Position& p, int32_t depth);
