#pragma once
// Legal moves in a fixed order, and playing them with all bookkeeping kept incrementally.
//
// Callers list moves by setting sideToMove, opponent and cursor = -1 and calling NextMove until
// it returns 0. A child is made by copying the record and calling PlayMove on the copy with the
// parent's `move`; the copy carries the parent's `directions`, so PlayMove flips without testing
// any line again. No move is ever taken back.

#include <cstdint>

#include "rules/position.h"

// Order in which moves are generated: corners first. It also breaks ties in the search.
// Only the first 60 entries are scanned; the last four are the centre, occupied from the start.
extern const int32_t MoveOrder[64];

// The eight neighbour steps; direction k has bit 1 << k in Position::directions.
inline constexpr int DirectionSteps[8] = {+10, +11, +1, -9, -10, -11, -1, +9};

// Finds the next legal move of sideToMove after `cursor`: returns 1 and sets cursor, move and
// directions, or returns 0 with directions 0 and cursor and move untouched.
int NextMove(Position& p);

// Plays `square`, which must be the move the last NextMove found (directions still set).
void PlayMove(Position& p, int square);
