#include "engine/root_split.h"

#include "engine/evaluate.h"
#include "engine/search.h"
#include "rules/moves.h"

namespace {

// A value (from the root's side, within the win scores) and a move's place in MoveOrder as one
// word that is larger for the better of two: a larger value, or an equal one earlier in the order.
constexpr uint64_t Key(int32_t value, int index)
{
    return uint64_t(value + 2 * WIN_SCORE) << 8 | uint64_t(255 - index);
}
constexpr int32_t ValueOf(uint64_t key) { return static_cast<int32_t>(key >> 8) - 2 * WIN_SCORE; }
constexpr int IndexOf(uint64_t key) { return 255 - static_cast<int>(key & 255); }

}  // namespace

RootSplit::RootSplit(const Position& p)
    : depth_(g_searchDepth.load(std::memory_order_relaxed)), side_(p.sideToMove == BLACK ? 1 : -1)
{
    // Before any move is searched the first one stands with the worst value: the root keeps it
    // when nothing is better than a loss.
    best_.store(Key(-WIN_SCORE, 0), std::memory_order_relaxed);
    Position scan = p;
    do {
        Move& move = moves_[count_++];
        move.square = scan.move;
        move.child = ChildAfterMove(scan);
        move.kind = Kind::Reply;
        if (!NextMove(move.child)) {
            // The opponent must pass: the root's colour moves again, or no one can.
            move.child.sideToMove = p.sideToMove;
            move.child.opponent = p.opponent;
            move.kind = NextMove(move.child) ? Kind::Pass : Kind::GameOver;
        }
    } while (NextMove(scan));
}

// The child's score as the root's own step computes it with `bound` as its best so far.
int32_t RootSplit::Value(const Move& move, int32_t bound) const
{
    Position child = move.child;
    switch (move.kind) {
    case Kind::Reply: return Search(child, depth_ - 1, bound);
    case Kind::Pass: return Search(child, depth_ - 1, WinScore[child.sideToMove]);
    case Kind::GameOver: break;
    }
    return Evaluate(child);
}

void RootSplit::Work()
{
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed))
        SearchMove(i);
}

void RootSplit::SearchMove(int i)
{
    const uint64_t known = best_.load(std::memory_order_acquire);
    const int32_t best = ValueOf(known);
    // What this move must reach to be chosen over the best known: more than its value when that
    // move comes first in the order, at least its value otherwise.
    const int32_t needed = IndexOf(known) <= i ? best : best - 1;
    if (needed >= WIN_SCORE)
        return;  // the best known has reached the win score, and that stops the root
    const int32_t value = side_ * Value(moves_[i], side_ * needed);
    if (value <= needed)
        return;  // only a bound: the move is no better than the best known
    const uint64_t key = Key(value < WIN_SCORE ? value : WIN_SCORE, i);
    uint64_t seen = best_.load(std::memory_order_relaxed);
    while (key > seen && !best_.compare_exchange_weak(seen, key, std::memory_order_acq_rel)) {
    }
}

int32_t RootSplit::Result() const { return moves_[IndexOf(best_.load(std::memory_order_acquire))].square; }
