#pragma once
// Move lines as people write them: squares as numbers (11..88) or in the usual notation
// (a1..h8: letter = column, digit = 9 - row), or "pass", separated by spaces or commas.

#include <string>
#include <string_view>

#include "rules/position.h"

// "e6" for square 35.
std::string SquareName(int square);

// Square 11..88 for "35" or "e6" (either case); 0 for anything else.
int ParseSquare(std::string_view token);

// Sets the turn to `colour` with a fresh scan; returns 1 when it has a move (then p.move is the
// first one in MoveOrder), else 0.
int SetTurn(Position& p, int colour);

// Plays `line` from the initial position with `first` to move first. A colour that must pass may
// be skipped silently or given "pass". On success returns "" and leaves p with the colour to move
// next set up by SetTurn; otherwise returns a one-line message naming the offending move and
// its place in the line. `lastMove` receives "move N 'text'" for the last move of the line ("" for
// an empty line), for messages about the position the line ends in.
std::string PlayLine(std::string_view line, int first, Position& p, std::string& lastMove);

const char* ColourName(int colour);
