// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reversi rules written the plain, slow way, on the board alone: rows and columns are checked
// explicitly instead of relying on the frame, and nothing is kept incrementally. Tests compare
// the fast rules and the search against these.

#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/position.h"

namespace slow {

struct Board {
    uint8_t cell[100];  // same numbering as Position::board; frame cells unused
};

inline bool OnBoard(int row, int column) { return row >= 1 && row <= 8 && column >= 1 && column <= 8; }

inline constexpr int RowSteps[8] = {+1, +1, 0, -1, -1, -1, 0, +1};
inline constexpr int ColumnSteps[8] = {0, +1, +1, +1, 0, -1, -1, -1};

inline Board FromPosition(const Position& p)
{
    Board b;
    std::memcpy(b.cell, p.board, sizeof b.cell);
    return b;
}

// Discs of the other colour that placing `colour` at `square` would flip.
inline std::vector<int> Flips(const Board& b, int square, int colour)
{
    std::vector<int> flips;
    if (b.cell[square] != EMPTY)
        return flips;
    for (int k = 0; k < 8; ++k) {
        std::vector<int> line;
        int row = square / 10 + RowSteps[k];
        int column = square % 10 + ColumnSteps[k];
        while (OnBoard(row, column) && b.cell[10 * row + column] == 3 - colour) {
            line.push_back(10 * row + column);
            row += RowSteps[k];
            column += ColumnSteps[k];
        }
        if (!line.empty() && OnBoard(row, column) && b.cell[10 * row + column] == colour)
            flips.insert(flips.end(), line.begin(), line.end());
    }
    return flips;
}

// Legal moves of `colour`, row by row.
inline std::vector<int> LegalMoves(const Board& b, int colour)
{
    std::vector<int> moves;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            if (!Flips(b, 10 * row + column, colour).empty())
                moves.push_back(10 * row + column);
    return moves;
}

inline void Play(Board& b, int square, int colour)
{
    for (int s : Flips(b, square, colour))
        b.cell[s] = static_cast<uint8_t>(colour);
    b.cell[square] = static_cast<uint8_t>(colour);
}

inline int Count(const Board& b, int value)
{
    int n = 0;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            n += b.cell[10 * row + column] == value;
    return n;
}

// Empty playable neighbours of a playable square.
inline int EmptyNeighbours(const Board& b, int square)
{
    int n = 0;
    for (int k = 0; k < 8; ++k) {
        const int row = square / 10 + RowSteps[k];
        const int column = square % 10 + ColumnSteps[k];
        n += OnBoard(row, column) && b.cell[10 * row + column] == EMPTY;
    }
    return n;
}

inline bool NextToDisc(const Board& b, int square)
{
    for (int k = 0; k < 8; ++k) {
        const int row = square / 10 + RowSteps[k];
        const int column = square % 10 + ColumnSteps[k];
        if (OnBoard(row, column) && (b.cell[10 * row + column] == BLACK || b.cell[10 * row + column] == WHITE))
            return true;
    }
    return false;
}

// Leaves of the move tree: a forced pass is a ply, a finished game a leaf wherever it is met.
inline uint64_t Perft(const Board& b, int colour, int depth)
{
    if (depth == 0)
        return 1;
    const std::vector<int> moves = LegalMoves(b, colour);
    if (moves.empty())
        return LegalMoves(b, 3 - colour).empty() ? 1 : Perft(b, 3 - colour, depth - 1);
    uint64_t leaves = 0;
    for (int m : moves) {
        Board child = b;
        Play(child, m, colour);
        leaves += Perft(child, 3 - colour, depth - 1);
    }
    return leaves;
}

}  // namespace slow
