// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Move lines for the engine tool and the benchmarks, read as the game reads a pasted game (see
// rules/notation.h).

#include <string>
#include <string_view>

#include "rules/moves.h"
#include "rules/notation.h"
#include "rules/position.h"

// Plays `line` from the initial position with `first` to move first. On success returns "" and
// leaves p with the colour to move next set up by SetTurn; otherwise returns a one-line message
// naming the offending move and its place in the line. `lastMove` receives "move N 'text'" for
// the last move of the line ("" for an empty line), for messages about the position the line
// ends in.
std::string PlayLine(std::string_view line, int first, Position& p, std::string& lastMove);
