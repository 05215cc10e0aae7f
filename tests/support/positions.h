#pragma once
// Positions in tests: the legal moves of a colour, and playing a move as the game does.

#include <vector>

#include "rules/moves.h"
#include "rules/position.h"

// The legal moves of `colour` in p, in the order NextMove yields them.
inline std::vector<int> LegalMoves(Position p, int colour)
{
    std::vector<int> moves;
    for (int found = SetTurn(p, colour); found; found = NextMove(p))
        moves.push_back(p.move);
    return moves;
}

// Plays `square` for `colour`, finding it among the legal moves first as every caller of the
// rules must; false, with nothing played, when it is not a legal move.
inline bool Play(Position& p, int colour, int square)
{
    SetTurn(p, colour);
    if (!FindMove(p, square))
        return false;
    PlayMove(p, square);
    return true;
}
