// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/position.h"

#include <cstring>
#include <initializer_list>

// clang-format off
const int8_t InitialLiberties[100] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 3, 5, 5, 5, 5, 5, 5, 3, 0,
    0, 5, 8, 8, 8, 8, 8, 8, 5, 0,
    0, 5, 8, 7, 6, 6, 7, 8, 5, 0,
    0, 5, 8, 6, 5, 5, 6, 8, 5, 0,
    0, 5, 8, 6, 5, 5, 6, 8, 5, 0,
    0, 5, 8, 7, 6, 6, 7, 8, 5, 0,
    0, 5, 8, 8, 8, 8, 8, 8, 5, 0,
    0, 3, 5, 5, 5, 5, 5, 5, 3, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
// clang-format on

void ResetPosition(Position& p)
{
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.liberties, InitialLiberties, sizeof p.liberties);
    p.empties = 60;
    p.discs[BLACK] = 2;
    p.discs[WHITE] = 2;
    p.board[44] = BLACK;
    p.board[55] = BLACK;
    p.board[45] = WHITE;
    p.board[54] = WHITE;
    for (int s : {33, 34, 35, 36, 43, 46, 53, 56, 63, 64, 65, 66})
        p.candidates[s] = 1;
    for (int i = 0; i < 10; ++i) {
        p.board[i] = BORDER;
        p.board[90 + i] = BORDER;
        p.board[10 * i] = BORDER;
        p.board[10 * i + 9] = BORDER;
    }
}

int GameResult(const Position& p)
{
    const int difference = p.discs[BLACK] - p.discs[WHITE];
    if (difference > 0)
        return 1;
    if (difference < 0)
        return 2;
    return 3;
}

BoardSetup SetupOf(const Position& p)
{
    BoardSetup setup{};
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            setup.cells[CellIndex(10 * row + column)] = p.board[10 * row + column];
    return setup;
}

BoardSetup InitialSetup()
{
    Position p;
    ResetPosition(p);
    return SetupOf(p);
}

bool IsPlayableSetup(const BoardSetup& setup)
{
    for (const uint8_t cell : setup.cells)
        if (cell != EMPTY && cell != BLACK && cell != WHITE)
            return false;
    for (const int centre : {44, 45, 54, 55})
        if (setup.cells[CellIndex(centre)] == EMPTY)
            return false;
    return true;
}

void SetUpPosition(Position& p, const BoardSetup& setup)
{
    ResetPosition(p);
    // The initial discs' liberties, which the potentials of ResetPosition leave out.
    int32_t initialSum = 0;
    for (const int centre : {44, 45, 54, 55})
        initialSum += p.liberties[centre];
    const int32_t initialShare = initialSum / 2;

    p.empties = 0;
    p.discs[BLACK] = 0;
    p.discs[WHITE] = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            const int s = 10 * row + column;
            p.board[s] = setup.cells[CellIndex(s)];
            if (p.board[s] == EMPTY)
                ++p.empties;
            else
                ++p.discs[p.board[s]];
        }
    }
    p.potential[BLACK] = 0;
    p.potential[WHITE] = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            const int s = 10 * row + column;
            int8_t empty = 0;
            bool nextToDisc = false;
            for (const int d : {-11, -10, -9, -1, 1, 9, 10, 11}) {
                empty = static_cast<int8_t>(empty + (p.board[s + d] == EMPTY));
                nextToDisc = nextToDisc || p.board[s + d] == BLACK || p.board[s + d] == WHITE;
            }
            p.liberties[s] = empty;
            p.candidates[s] = p.board[s] == EMPTY && nextToDisc ? 1 : 0;
            // A colour's potential sums the liberties of the other colour's discs.
            if (p.board[s] == BLACK || p.board[s] == WHITE)
                p.potential[OtherColour(p.board[s])] += empty;
        }
    }
    p.potential[BLACK] -= initialShare;
    p.potential[WHITE] -= initialShare;
}
