// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/perft.h"

#include "rules/masks.h"
#include "rules/moves.h"

namespace {

// Without a population count instruction in the baseline build; the last ply's leaves are
// counted once per node, so the classic method is enough.
inline uint64_t CountBits(uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
    return (x * 0x0101010101010101) >> 56;
}

// mine: the discs of the colour to move. depth >= 1.
uint64_t LeavesBelow(uint64_t mine, uint64_t theirs, int depth)
{
    uint64_t moves = LegalMask(mine, theirs);
    if (depth == 1)
        return moves != 0 ? CountBits(moves) : 1;  // a pass or a finished game is one leaf
    if (moves == 0) {
        if (LegalMask(theirs, mine) == 0)
            return 1;                                 // neither colour can move: the game is over
        return LeavesBelow(theirs, mine, depth - 1);  // the pass is a ply of its own
    }
    uint64_t leaves = 0;
    for (; moves != 0; moves &= moves - 1) {
        const uint64_t move = moves & (0 - moves);
        const uint64_t flips = FlipsOfMove(mine, theirs, move);
        leaves += LeavesBelow(theirs & ~flips, mine | flips | move, depth - 1);
    }
    return leaves;
}

}  // namespace

uint64_t Perft(const Position& p, int depth)
{
    if (depth == 0)
        return 1;
    return LeavesBelow(DiscMask(p, p.sideToMove), DiscMask(p, p.opponent), depth);
}

uint64_t PerftDivide(const Position& p, int depth, const std::function<void(int, uint64_t)>& report)
{
    if (depth == 0)
        return 1;
    Position scan = p;
    scan.cursor = -1;
    if (!NextMove(scan))
        return Perft(p, depth);
    uint64_t total = 0;
    do {
        const uint64_t leaves = Perft(ChildAfterMove(scan), depth - 1);
        report(scan.move, leaves);
        total += leaves;
    } while (NextMove(scan));
    return total;
}
