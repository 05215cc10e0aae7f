#pragma once
// Constant tables of the search's nodes, which see the board as two 64-bit disc masks: bit
// 8 * (row - 1) + (column - 1) stands for square 10 * row + column. All are worked out by the
// compiler; both compiled copies of the search (engine/search_nodes.h) read the same data.

#include <cstdint>

#include "engine/evaluate.h"
#include "rules/moves.h"

namespace search_tables {

struct SquareTables {
    int8_t squareOfBit[64];
    int8_t bitOfSquare[100];  // -1 for the frame
    int8_t bitOfOrder[64];    // mask bit of each MoveOrder index
    int8_t orderOfBit[64];    // MoveOrder index of each mask bit
};

constexpr SquareTables MakeSquareTables()
{
    SquareTables t{};
    for (int s = 0; s < 100; ++s)
        t.bitOfSquare[s] = -1;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            const int bit = 8 * (row - 1) + (column - 1);
            t.squareOfBit[bit] = static_cast<int8_t>(10 * row + column);
            t.bitOfSquare[10 * row + column] = static_cast<int8_t>(bit);
        }
    for (int i = 0; i < 64; ++i) {
        t.bitOfOrder[i] = t.bitOfSquare[MoveOrder[i]];
        t.orderOfBit[t.bitOfOrder[i]] = static_cast<int8_t>(i);
    }
    return t;
}

inline constexpr SquareTables Squares = MakeSquareTables();

// MoveOrder's groups of squares as masks, in order. Within each group the squares run in
// increasing order, so taking a group's bits lowest first follows MoveOrder; the centre, which
// NextMove never scans, has no group.
struct Groups {
    uint64_t masks[9];
};

constexpr Groups MakeOrderGroups()
{
    constexpr int starts[10] = {0, 4, 12, 16, 24, 32, 40, 44, 52, 60};
    Groups g{};
    for (int k = 0; k < 9; ++k)
        for (int i = starts[k]; i < starts[k + 1]; ++i) {
            if (i > starts[k] && MoveOrder[i] < MoveOrder[i - 1])
                throw "a group of MoveOrder is not in increasing order";
            g.masks[k] |= uint64_t{1} << Squares.bitOfSquare[MoveOrder[i]];
        }
    return g;
}

inline constexpr Groups OrderGroups = MakeOrderGroups();

// The squares beyond each square in each direction of DirectionSteps, and each square's eight
// neighbours, as masks.
struct Lines {
    uint64_t rays[64][8];
    uint64_t neighbours[64];
};

constexpr Lines MakeLines()
{
    Lines l{};
    for (int bit = 0; bit < 64; ++bit) {
        const int s = Squares.squareOfBit[bit];
        for (int k = 0; k < 8; ++k) {
            for (int c = s + DirectionSteps[k]; Squares.bitOfSquare[c] >= 0; c += DirectionSteps[k])
                l.rays[bit][k] |= uint64_t{1} << Squares.bitOfSquare[c];
            if (const int n = s + DirectionSteps[k]; Squares.bitOfSquare[n] >= 0)
                l.neighbours[bit] |= uint64_t{1} << Squares.bitOfSquare[n];
        }
    }
    return l;
}

inline constexpr Lines RayTables = MakeLines();

// An edge as eight cells q0..q7 from one corner to the other (row 1 and row 8 left to right,
// column 1 and column 8 from row 1 up) holds two edge patterns, (q0, q1, q2, q3) and
// (q7, q6, q5, q4). Base3[x] is the base-3 number whose digit i is 1 where bit i of x is set,
// so a line whose black cells are the byte b and white ones the byte w has the index
// Base3[b] + 2 * Base3[w] in EdgeLineValues, the sum of its two patterns' values.
struct EdgeTables {
    int16_t base3[256];
    int16_t lineValues[6561];
};

constexpr EdgeTables MakeEdgeTables()
{
    EdgeTables t{};
    for (int x = 0; x < 256; ++x)
        for (int i = 7, weight = 2187; i >= 0; --i, weight /= 3)
            if (x & (1 << i))
                t.base3[x] += static_cast<int16_t>(weight);
    for (int index = 0; index < 6561; ++index) {
        int q[8];
        for (int i = 0, rest = index; i < 8; ++i, rest /= 3)
            q[i] = rest % 3;
        t.lineValues[index] = static_cast<int16_t>(EdgePatternValues[27 * q[0] + 9 * q[1] + 3 * q[2] + q[3]] +
                                                   EdgePatternValues[27 * q[7] + 9 * q[6] + 3 * q[5] + q[4]]);
    }
    return t;
}

inline constexpr EdgeTables Edges = MakeEdgeTables();

}  // namespace search_tables
