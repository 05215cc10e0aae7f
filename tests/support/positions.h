// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions in tests: the legal moves of a colour, playing a move as the game does, and positions
// from seeded random games.

#include <cstdint>
#include <random>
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

// Positions from seeded random games, each with a move for its colour to move.
inline std::vector<Position> RandomPositions(uint32_t seed, int count, int minEmpties, int maxEmpties)
{
    std::mt19937 rng(seed);
    std::vector<Position> positions;
    while (static_cast<int>(positions.size()) < count) {
        const int stopAt = minEmpties + static_cast<int>(rng() % (maxEmpties - minEmpties + 1));
        Position p;
        ResetPosition(p);
        int colour = rng() % 2 ? BLACK : WHITE;
        for (int passes = 0; passes < 2 && p.empties > stopAt;) {
            const std::vector<int> moves = LegalMoves(p, colour);
            if (moves.empty()) {
                ++passes;
            } else {
                passes = 0;
                Play(p, colour, moves[rng() % moves.size()]);
            }
            colour = OtherColour(colour);
        }
        if (p.empties != stopAt)
            continue;
        if (LegalMoves(p, colour).empty())
            colour = OtherColour(colour);
        if (LegalMoves(p, colour).empty())
            continue;
        SetTurn(p, colour);
        positions.push_back(p);
    }
    return positions;
}
