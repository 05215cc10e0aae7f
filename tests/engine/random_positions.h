#pragma once
// Positions for the search's tests: the turn set up as the game sets it, and seeded random games.

#include <cstdint>
#include <random>
#include <vector>

#include "rules/moves.h"
#include "rules/position.h"

namespace search_testing {

// Sets the turn to `colour` and finds its first move; 1 when it has one.
inline int SetTurn(Position& p, int colour)
{
    p.sideToMove = static_cast<int8_t>(colour);
    p.opponent = static_cast<int8_t>(3 - colour);
    p.cursor = -1;
    return NextMove(p);
}

inline std::vector<int> Moves(Position p, int colour)
{
    std::vector<int> moves;
    for (int found = SetTurn(p, colour); found; found = NextMove(p))
        moves.push_back(p.move);
    return moves;
}

inline Position Played(const Position& p, int colour, int square)
{
    Position child = p;
    SetTurn(child, colour);
    while (child.move != square)
        NextMove(child);
    PlayMove(child, square);
    return child;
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
            const std::vector<int> moves = Moves(p, colour);
            if (moves.empty()) {
                ++passes;
            } else {
                passes = 0;
                p = Played(p, colour, moves[rng() % moves.size()]);
            }
            colour = 3 - colour;
        }
        if (p.empties != stopAt)
            continue;
        if (Moves(p, colour).empty())
            colour = 3 - colour;
        if (Moves(p, colour).empty())
            continue;
        SetTurn(p, colour);
        positions.push_back(p);
    }
    return positions;
}

}  // namespace search_testing
