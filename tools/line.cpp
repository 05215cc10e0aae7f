// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/line.h"

#include "rules/moves.h"

std::string PlayLine(std::string_view line, int first, Position& p, std::string& lastMove)
{
    const GameText game = ReadGame(line, first);
    // p and lastMove are overwritten even when the line has a bad move, so only the returned
    // message tells success.
    p = game.position;
    lastMove = game.written == 0 ? "" : "move " + std::to_string(game.written) + " '" + game.last + "'";
    return game.ok() ? "" : DescribeBadMove(game);
}
