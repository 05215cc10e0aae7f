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
