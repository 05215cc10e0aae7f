#include "tools/perft.h"

#include <utility>

#include "rules/moves.h"

uint64_t Perft(Position& p, int depth)
{
    if (depth == 0)
        return 1;
    if (!NextMove(p)) {
        std::swap(p.sideToMove, p.opponent);
        if (!NextMove(p))
            return 1;  // neither colour can move: the game is over
        p.cursor = -1;
        return Perft(p, depth - 1);  // the pass is a ply of its own
    }
    uint64_t leaves = 0;
    do {
        Position child = ChildAfterMove(p);
        leaves += Perft(child, depth - 1);
    } while (NextMove(p));
    return leaves;
}
