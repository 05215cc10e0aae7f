#pragma once
// Leaves of the move tree, the everyday check of the rules and of their speed.

#include <cstdint>

#include "rules/position.h"

// p has its colours set and cursor -1. A forced pass counts as a ply; a finished game is a leaf
// wherever it is met. Changes p's scan state.
uint64_t Perft(Position& p, int depth);
