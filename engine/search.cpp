#include "engine/search.h"

#include "engine/evaluate.h"
#include "engine/stop.h"
#include "rules/moves.h"

const int32_t WinScore[3] = {0, +WIN_SCORE, -WIN_SCORE};
const int32_t g_leafDepth = 1;
const int32_t g_endgameEmpties = 13;
std::atomic<int32_t> g_searchDepth{1};

namespace {

// The root depth never changes while a search runs, so it is read once per entry and handed
// down with the evaluation mode it implies.
struct Counter {
    uint64_t calls = 0;
};

template <bool kCounting, bool kEndgame>
int32_t SearchNode(Position& p, int32_t depth, int32_t bound, int32_t rootDepth, Counter& counter)
{
    if constexpr (kCounting)
        ++counter.calls;
    CheckStop();

    if (g_leafDepth > depth)
        return kEndgame ? EvaluateEndgame(p) : EvaluateNormal(p);

    const bool black = p.sideToMove == BLACK;
    int32_t best = WinScore[p.opponent];
    int bestMove = p.move;
    Position child;
    while (black ? best < bound : best > bound) {
        child = p;
        PlayMove(child, p.move);
        child.sideToMove = p.opponent;
        child.opponent = p.sideToMove;
        child.cursor = -1;
        int32_t v;
        if (NextMove(child)) {
            v = SearchNode<kCounting, kEndgame>(child, depth - 1, best, rootDepth, counter);
        } else {
            // The opponent must pass: the same side moves again, on the same depth budget.
            child.sideToMove = p.sideToMove;
            child.opponent = p.opponent;
            if (NextMove(child))
                v = SearchNode<kCounting, kEndgame>(child, depth - 1, WinScore[p.sideToMove],
                                                    rootDepth, counter);
            else
                v = kEndgame ? EvaluateEndgame(child) : EvaluateNormal(child);
        }
        if (black ? v > best : v < best) {
            best = v;
            bestMove = p.move;
        }
        if (!NextMove(p))
            break;
    }
    return depth < rootDepth ? best : bestMove;
}

template <bool kCounting>
int32_t SearchEntry(Position& p, int32_t depth, int32_t bound, Counter& counter)
{
    const int32_t rootDepth = g_searchDepth.load(std::memory_order_relaxed);
    if (rootDepth == g_endgameEmpties)
        return SearchNode<kCounting, true>(p, depth, bound, rootDepth, counter);
    return SearchNode<kCounting, false>(p, depth, bound, rootDepth, counter);
}

} // namespace

int32_t Search(Position& p, int32_t depth, int32_t bound)
{
    Counter unused;
    return SearchEntry<false>(p, depth, bound, unused);
}

int32_t SearchCounting(Position& p, int32_t depth, int32_t bound, uint64_t& calls)
{
    Counter counter;
    try {
        const int32_t result = SearchEntry<true>(p, depth, bound, counter);
        calls = counter.calls;
        return result;
    } catch (...) {
        calls = counter.calls;
        throw;
    }
}
