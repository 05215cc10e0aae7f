#include "tools/line.h"

#include "rules/moves.h"

int SetTurn(Position& p, int colour)
{
    p.sideToMove = static_cast<int8_t>(colour);
    p.opponent = static_cast<int8_t>(3 - colour);
    p.cursor = -1;
    return NextMove(p);
}

const char* ColourName(int colour) { return colour == BLACK ? "black" : "white"; }

std::string PlayLine(std::string_view line, int first, Position& p, std::string& lastMove)
{
    const GameText game = ReadGame(line, first);
    p = game.position;
    lastMove = game.written == 0 ? "" : "move " + std::to_string(game.written) + " '" + game.last + "'";
    return game.ok() ? "" : DescribeBadMove(game);
}
