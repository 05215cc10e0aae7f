#include "engine/search.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/evaluate.h"
#include "engine/stop.h"
#include "rules/masks.h"
#include "rules/moves.h"

const int32_t WinScore[3] = {0, +WIN_SCORE, -WIN_SCORE};
const int32_t g_leafDepth = 1;
const int32_t g_endgameEmpties = 13;
std::atomic<int32_t> g_searchDepth{1};

namespace {

// The record but its candidates, which the search never reads (it finds moves from its masks),
// copied as 14 vector moves and one word, written out so that the compiler does not turn them
// back into its block copy, which starts too slowly for one copy per node.
#if defined(__SSE2__)
template <size_t... I>
inline void CopyChunks(char* to, const char* from, std::index_sequence<I...>)
{
    (_mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * I),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * I))),
     ...);
}
#endif

inline void CopyPosition(Position& to, const Position& from)
{
#if defined(__SSE2__)
    static_assert(sizeof(Position) == 324);
    auto* d = reinterpret_cast<char*>(&to);
    const auto* s = reinterpret_cast<const char*>(&from);
    static_assert(offsetof(Position, candidates) == 124 && offsetof(Position, board) == 224);
    CopyChunks(d, s, std::make_index_sequence<8>{});
    CopyChunks(d + 224, s + 224, std::make_index_sequence<6>{});
    std::memcpy(d + 320, s + 320, 4);
#else
    to = from;
#endif
}

// Calls of SearchNode, for SearchCounting only.
struct Counter {
    uint64_t calls = 0;
};

// NextMove within the search. Each node carries, beside its record, the disc masks of its two
// colours and its side's legal moves, by direction and as one mask by MoveOrder index (see
// rules/masks.h), so the next move after the cursor is the next set bit and its directions are
// read off the masks. The record ends up exactly as NextMove leaves it: cursor, move and
// directions of the move found, or directions 0 when none is left.
struct NodeMoves {
    MovesByDirection byDirection;
    uint64_t inOrder;
};

inline void TakeMove(Position& p, const NodeMoves& moves, int i)
{
    p.cursor = static_cast<int8_t>(i);
    p.move = static_cast<int8_t>(MoveOrder[i]);
    p.directions = static_cast<uint8_t>(DirectionsOf(moves.byDirection, BitOfOrder[i]));
}

inline int NextMoveFrom(Position& p, const NodeMoves& moves)
{
    const uint64_t after = moves.inOrder & (~uint64_t{1} << p.cursor);
    if (after == 0) {
        p.directions = 0;
        return 0;
    }
    TakeMove(p, moves, __builtin_ctzll(after));
    return 1;
}

// The moves of the owner of `mine`; inOrder is 0 when it has none.
inline void FindMoves(NodeMoves& moves, uint64_t mine, uint64_t theirs)
{
    moves.byDirection = LegalMovesByDirection(mine, theirs);
    moves.inOrder = InMoveOrder(LegalMask(moves.byDirection));
}

template <bool kEndgame>
inline int32_t EvaluateIn(const Position& p)
{
    return kEndgame ? EvaluateEndgame(p) : EvaluateNormal(p);
}

// ---- Leaf children in the normal mode ----
//
// A node just above the leaves scores each child by Evaluate alone, so it scores it without
// making it: the potential sums, the disc counts and the patterns of the child follow from the
// parent's record and the discs that the move flips. Liberties only ever fall by one for each
// neighbour of the new disc, so a flipped disc counts its parent's liberties less one when it
// is the first of its line, the new disc's neighbour. The patterns change only when the move
// touches an edge or a corner's diagonal neighbour; then they are read from a scratch board
// on which the move is laid and taken back.

// Squares that PatternScore reads: the four edges and the corners' diagonal neighbours.
inline constexpr uint64_t PATTERN_SQUARES =
    0xff818181818181ff | SquareBit[22] | SquareBit[27] | SquareBit[72] | SquareBit[77];

// Square of each mask bit.
inline constexpr std::array<int8_t, 64> SquareOfBit = [] {
    std::array<int8_t, 64> squares{};
    for (int s = 11; s <= 88; ++s)
        if (SquareBit[s] != 0)
            squares[__builtin_ctzll(SquareBit[s])] = static_cast<int8_t>(s);
    return squares;
}();

struct LeafBoard {
    uint8_t board[100];
    int32_t patterns;  // PatternScore of the parent
};

inline void PrepareLeaves(LeafBoard& leaf, const Position& p)
{
    std::memcpy(leaf.board, p.board, sizeof leaf.board);
    leaf.patterns = PatternScore(p.board);
}

// EvaluateNormal of the child that p.move makes, p's board left as it is.
inline int32_t LeafScore(const Position& p, LeafBoard& leaf)
{
    const int me = p.sideToMove;
    const int other = p.opponent;
    const int s = p.move;
    int32_t moved = 0;
    int flipped = 0;
    uint64_t changed = SquareBit[s];
    unsigned dirs = p.directions;
    while (dirs != 0) {
        const int d = DirectionSteps[__builtin_ctz(dirs)];
        dirs &= dirs - 1;
        moved -= 1;
        int c = s + d;
        do {
            moved += p.liberties[c];
            changed |= SquareBit[c];
            ++flipped;
            c += d;
        } while (p.board[c] == other);
    }
    int32_t potential[3];
    potential[me] = p.potential[me] - moved;
    potential[other] = p.potential[other] + p.liberties[s] + moved;
    int32_t patterns = leaf.patterns;
    if (uint64_t touched = changed & PATTERN_SQUARES; touched != 0) {
        for (uint64_t t = touched; t != 0; t &= t - 1)
            leaf.board[SquareOfBit[__builtin_ctzll(t)]] = static_cast<uint8_t>(me);
        patterns = PatternScore(leaf.board);
        for (uint64_t t = touched; t != 0; t &= t - 1) {
            const int c = SquareOfBit[__builtin_ctzll(t)];
            leaf.board[c] = p.board[c];
        }
    }
    if (p.discs[other] - flipped == 0)
        return other == WHITE ? WIN_SCORE : -WIN_SCORE;
    return 2 * (potential[BLACK] - potential[WHITE]) + patterns;
}

template <bool kCounting, bool kEndgame>
int32_t SearchNode(Position& p, uint64_t mine, uint64_t theirs, const NodeMoves& moves, int32_t depth, int32_t bound,
                   int32_t rootDepth, Counter& counter);

// The recursive call of a node on its child. A call below the leaf depth ends at its first step
// (count, stop check, evaluation), so that step is made here, saving the call itself on the
// most frequent kind of node.
template <bool kCounting, bool kEndgame>
inline int32_t SearchChild(Position& child, uint64_t mine, uint64_t theirs, const NodeMoves& moves, int32_t depth,
                           int32_t bound, int32_t rootDepth, Counter& counter)
{
    if (g_leafDepth > depth) {
        if constexpr (kCounting)
            ++counter.calls;
        CheckStop();
        return EvaluateIn<kEndgame>(child);
    }
    return SearchNode<kCounting, kEndgame>(child, mine, theirs, moves, depth, bound, rootDepth, counter);
}

// mine and theirs: discs of p.sideToMove and of p.opponent; moves: p.sideToMove's moves.
template <bool kCounting, bool kEndgame>
int32_t SearchNode(Position& p, uint64_t mine, uint64_t theirs, const NodeMoves& moves, int32_t depth, int32_t bound,
                   int32_t rootDepth, Counter& counter)
{
    if constexpr (kCounting)
        ++counter.calls;
    CheckStop();

    if (g_leafDepth > depth)
        return EvaluateIn<kEndgame>(p);

    const bool black = p.sideToMove == BLACK;
    int32_t best = WinScore[p.opponent];
    int bestMove = p.move;
    Position child;
    NodeMoves childMoves;
    LeafBoard leaf;
    if (!kCounting && !kEndgame && g_leafDepth > depth - 1)
        PrepareLeaves(leaf, p);
    while (black ? best < bound : best > bound) {
        if (kCounting || kEndgame || g_leafDepth <= depth - 1)
            CopyPosition(child, p);
        const int square = p.move;
        int32_t v;
        if (!kCounting && g_leafDepth > depth - 1) {
            // A child below the leaf depth scores Evaluate(child) whichever colour moves next:
            // the call on it, after the pass as well, returns that at once, and so does a
            // finished game. Which case it is decides only whether a call is made and counted,
            // so the game's search skips finding the child's moves; SearchCounting, which
            // counts the calls, finds them as the rules say. The stop check is made anyway.
            CheckStop();
            if constexpr (kEndgame) {
                PlayMove(child, square);
                v = EvaluateIn<kEndgame>(child);
            } else {
                v = LeafScore(p, leaf);
            }
            if (black ? v > best : v < best) {
                best = v;
                bestMove = square;
            }
            if (!NextMoveFrom(p, moves))
                break;
            continue;
        }
        const uint64_t flips = rules_detail::PlayMoveAndMask<true, false>(child, square, SquareBit.data());
        const uint64_t moved = mine | flips | SquareBit[square];
        const uint64_t other = theirs & ~flips;
        child.sideToMove = p.opponent;
        child.opponent = p.sideToMove;
        child.cursor = -1;
        if (child.empties == 0) {
            // A full board: neither colour has a move, so the game is over, as both scans below
            // would find; they are spared.
            child.sideToMove = p.sideToMove;
            child.opponent = p.opponent;
            child.directions = 0;
            v = EvaluateIn<kEndgame>(child);
        } else if (FindMoves(childMoves, other, moved); childMoves.inOrder != 0) {
            TakeMove(child, childMoves, __builtin_ctzll(childMoves.inOrder));
            v = SearchChild<kCounting, kEndgame>(child, other, moved, childMoves, depth - 1, best, rootDepth, counter);
        } else {
            // The opponent must pass: the same side moves again, on the same depth budget.
            child.sideToMove = p.sideToMove;
            child.opponent = p.opponent;
            FindMoves(childMoves, moved, other);
            if (childMoves.inOrder != 0) {
                TakeMove(child, childMoves, __builtin_ctzll(childMoves.inOrder));
                v = SearchChild<kCounting, kEndgame>(child, moved, other, childMoves, depth - 1, WinScore[p.sideToMove],
                                                     rootDepth, counter);
            } else {
                child.directions = 0;
                v = EvaluateIn<kEndgame>(child);
            }
        }
        if (black ? v > best : v < best) {
            best = v;
            bestMove = square;
        }
        if (!NextMoveFrom(p, moves))
            break;
    }
    return depth < rootDepth ? best : bestMove;
}

// ---- The endgame mode ----
//
// Evaluate then reads nothing but the two disc counts, and a child's moves come from its disc
// masks, so below the node that was called a child is only its two masks and its disc
// difference: no record is copied and no liberties, potential or candidates are kept.

// The discs that `square` flips in `dirs`, walked square by square as PlayMove walks the board
// (the frame has no mask bit, so no walk leaves the board); `count` gets their number.
inline uint64_t FlipsOf(int square, unsigned dirs, uint64_t theirs, int& count)
{
    uint64_t flips = 0;
    int n = 0;
    while (dirs != 0) {
        const int d = DirectionSteps[__builtin_ctz(dirs)];
        dirs &= dirs - 1;
        int c = square + d;
        do {
            flips |= SquareBit[c];
            ++n;
            c += d;
        } while (theirs & SquareBit[c]);
    }
    count = n;
    return flips;
}

template <bool kCounting>
int32_t EndgameNode(uint64_t mine, uint64_t theirs, const NodeMoves& moves, int side, int32_t diff, int32_t depth,
                    int32_t bound, int32_t rootDepth, Counter& counter);

// ---- The last two empty squares, in the game's search ----
//
// With one or two squares left the rest of the line is fixed by the rules alone, so the game's
// search, which counts no calls, scores it directly from the masks: it tests only the squares
// still empty, instead of finding all moves of every remaining node by whole-board shifts.
// The same moves are tried in the same order with the same bounds, so the scores are those the
// nodes would return; SearchCounting keeps the full recursion to count its calls.

// The squares beyond each square in each direction of DirectionSteps, as mask bits.
inline constexpr std::array<std::array<uint64_t, 8>, 64> RaysFrom = [] {
    std::array<std::array<uint64_t, 8>, 64> rays{};
    for (int s = 11; s <= 88; ++s) {
        if (SquareBit[s] == 0)
            continue;
        const int bit = __builtin_ctzll(SquareBit[s]);
        for (int k = 0; k < 8; ++k)
            for (int c = s + DirectionSteps[k]; SquareBit[c] != 0; c += DirectionSteps[k])
                rays[bit][k] |= SquareBit[c];
    }
    return rays;
}();

// MoveOrder index of each mask bit.
inline constexpr std::array<int8_t, 64> OrderOfBit = [] {
    std::array<int8_t, 64> order{};
    for (int i = 0; i < 64; ++i)
        order[BitOfOrder[i]] = static_cast<int8_t>(i);
    return order;
}();

// Without a branch: the directions of increasing bit number (+10, +11, +1, +9) meet their
// nearest square at the lowest bit of the ray, the others at the highest.
template <int k>
inline uint64_t FlipsAlongRay(uint64_t mine, uint64_t theirs, int bit)
{
    const uint64_t ray = RaysFrom[bit][k];
    const uint64_t stops = ray & ~theirs;
    if constexpr (DirectionSteps[k] > 0) {
        const uint64_t nearest = stops & (0 - stops);
        const uint64_t keep = 0 - static_cast<uint64_t>((nearest & mine) != 0);
        return ray & (nearest - 1) & keep;
    } else {
        // bit 0 stands in when nothing stops the ray; it is never mine and on the ray at once
        // unless it is a real stop.
        const uint64_t nearest = uint64_t{1} << (63 - __builtin_clzll(stops | 1));
        const uint64_t keep = 0 - static_cast<uint64_t>((nearest & mine & ray) != 0);
        return ray & (0 - (nearest << 1)) & keep;
    }
}

// The discs that the owner of `mine` flips by moving on the empty square of mask bit `bit`;
// 0 when that is no move.
inline uint64_t FlipsAt(uint64_t mine, uint64_t theirs, int bit)
{
    return (FlipsAlongRay<0>(mine, theirs, bit) | FlipsAlongRay<1>(mine, theirs, bit)) |
           (FlipsAlongRay<2>(mine, theirs, bit) | FlipsAlongRay<3>(mine, theirs, bit)) |
           ((FlipsAlongRay<4>(mine, theirs, bit) | FlipsAlongRay<5>(mine, theirs, bit)) |
            (FlipsAlongRay<6>(mine, theirs, bit) | FlipsAlongRay<7>(mine, theirs, bit)));
}

// The build targets baseline x86-64, which has no population count instruction; this is the
// library's method without the call.
inline int CountDiscs(uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
    return static_cast<int>((x * 0x0101010101010101) >> 56);
}

// Disc difference after the owner of `flips`' colour `side` places one disc and flips them.
inline int32_t DiffAfter(int32_t diff, int side, uint64_t flips)
{
    const int32_t gained = 2 * CountDiscs(flips) + 1;
    return side == BLACK ? diff + gained : diff - gained;
}

// Score of a node with one empty square, `bit`, the owner of `mine` (colour `side`) to move:
// it moves there, else the other colour does, else the game is over.
inline int32_t LastSquareValue(uint64_t mine, uint64_t theirs, int side, int32_t diff, int bit)
{
    CheckStop();
    if (const uint64_t flips = FlipsAt(mine, theirs, bit); flips != 0)
        return DiffAfter(diff, side, flips);
    if (const uint64_t flips = FlipsAt(theirs, mine, bit); flips != 0)
        return DiffAfter(diff, 3 - side, flips);
    return diff;
}

// Steps 2 to 8 of a node of colour `side` with two empty squares, `first` before `second` in
// MoveOrder, whose flips there are `atFirst` and `atSecond`, one of them not 0.
inline int32_t TwoSquareMoves(uint64_t mine, uint64_t theirs, int side, int32_t diff, int first, int second,
                              uint64_t atFirst, uint64_t atSecond, int32_t bound)
{
    const bool black = side == BLACK;
    int32_t best = WinScore[3 - side];
    if (atFirst != 0) {
        // Every final score lies within the win scores, so the first move is always taken.
        best = LastSquareValue(theirs & ~atFirst, mine | atFirst | (uint64_t{1} << first), 3 - side,
                               DiffAfter(diff, side, atFirst), second);
        if (!(black ? best < bound : best > bound) || atSecond == 0)
            return best;
    }
    const int32_t v = LastSquareValue(theirs & ~atSecond, mine | atSecond | (uint64_t{1} << second), 3 - side,
                                      DiffAfter(diff, side, atSecond), first);
    return (black ? v > best : v < best) ? v : best;
}

// Score of a node with two empty squares, the owner of `mine` (colour `side`) to move, handed
// `bound`, as EndgameMoveValue and EndgameNode would make it, passes included.
inline int32_t TwoSquareValue(uint64_t mine, uint64_t theirs, int side, int32_t diff, uint64_t empty, int32_t bound)
{
    CheckStop();
    int first = __builtin_ctzll(empty);
    int second = __builtin_ctzll(empty & (empty - 1));
    if (OrderOfBit[second] < OrderOfBit[first])
        std::swap(first, second);
    uint64_t atFirst = FlipsAt(mine, theirs, first);
    uint64_t atSecond = FlipsAt(mine, theirs, second);
    if ((atFirst | atSecond) != 0)
        return TwoSquareMoves(mine, theirs, side, diff, first, second, atFirst, atSecond, bound);
    atFirst = FlipsAt(theirs, mine, first);
    atSecond = FlipsAt(theirs, mine, second);
    if ((atFirst | atSecond) != 0)
        return TwoSquareMoves(theirs, mine, 3 - side, diff, first, second, atFirst, atSecond, WinScore[3 - side]);
    return diff;
}

// As SearchChild, for a child of the endgame mode; diff is black's discs minus white's.
template <bool kCounting>
inline int32_t EndgameChild(uint64_t mine, uint64_t theirs, const NodeMoves& moves, int side, int32_t diff,
                            int32_t depth, int32_t bound, int32_t rootDepth, Counter& counter)
{
    if (g_leafDepth > depth) {
        if constexpr (kCounting)
            ++counter.calls;
        CheckStop();
        return diff;
    }
    return EndgameNode<kCounting>(mine, theirs, moves, side, diff, depth, bound, rootDepth, counter);
}

// Steps 4 and 5 of a node of colour `side` at `depth` for its move on `square`: the score of
// the child, with the same calls, bounds and passes as SearchNode makes.
template <bool kCounting>
inline int32_t EndgameMoveValue(uint64_t mine, uint64_t theirs, int square, unsigned dirs, int side, int32_t diff,
                                int32_t depth, int32_t best, int32_t rootDepth, Counter& counter)
{
    int count;
    uint64_t flips;
    if constexpr (kCounting) {
        flips = FlipsOf(square, dirs, theirs, count);
    } else {
        // The rays find the same discs as the walk, without its branch per disc; the counting
        // search, which is not what the game waits for, keeps the walk.
        flips = FlipsAt(mine, theirs, __builtin_ctzll(SquareBit[square]));
        count = CountDiscs(flips);
    }
    const uint64_t moved = mine | flips | SquareBit[square];
    const uint64_t other = theirs & ~flips;
    const int32_t childDiff = side == BLACK ? diff + 2 * count + 1 : diff - 2 * count - 1;
    if (!kCounting && g_leafDepth > depth - 1) {
        CheckStop();
        return childDiff;
    }
    const uint64_t empty = ~(moved | other);
    if (empty == 0)
        return childDiff;
    if constexpr (!kCounting) {
        // The child is at depth - 1 >= 1, so it is searched; with two empty squares its own
        // children must be searched too, which depth - 2 >= 1 ensures.
        if ((empty & (empty - 1)) == 0)
            return LastSquareValue(other, moved, 3 - side, childDiff, __builtin_ctzll(empty));
        const uint64_t rest = empty & (empty - 1);
        if ((rest & (rest - 1)) == 0 && g_leafDepth <= depth - 2)
            return TwoSquareValue(other, moved, 3 - side, childDiff, empty, best);
    }
    NodeMoves childMoves;
    if (FindMoves(childMoves, other, moved); childMoves.inOrder != 0)
        return EndgameChild<kCounting>(other, moved, childMoves, 3 - side, childDiff, depth - 1, best, rootDepth,
                                       counter);
    FindMoves(childMoves, moved, other);
    if (childMoves.inOrder != 0)
        return EndgameChild<kCounting>(moved, other, childMoves, side, childDiff, depth - 1, WinScore[side], rootDepth,
                                       counter);
    return childDiff;
}

// A node below the call: its first move is the lowest bit of moves.inOrder.
template <bool kCounting>
int32_t EndgameNode(uint64_t mine, uint64_t theirs, const NodeMoves& moves, int side, int32_t diff, int32_t depth,
                    int32_t bound, int32_t rootDepth, Counter& counter)
{
    if constexpr (kCounting)
        ++counter.calls;
    CheckStop();

    if (g_leafDepth > depth)
        return diff;

    const bool black = side == BLACK;
    int32_t best = WinScore[3 - side];
    uint64_t left = moves.inOrder;
    int i = __builtin_ctzll(left);
    int bestMove = MoveOrder[i];
    while (black ? best < bound : best > bound) {
        const int square = MoveOrder[i];
        const int32_t v =
            EndgameMoveValue<kCounting>(mine, theirs, square, DirectionsOf(moves.byDirection, BitOfOrder[i]), side,
                                        diff, depth, best, rootDepth, counter);
        if (black ? v > best : v < best) {
            best = v;
            bestMove = square;
        }
        left &= left - 1;
        if (left == 0)
            break;
        i = __builtin_ctzll(left);
    }
    return depth < rootDepth ? best : bestMove;
}

// The node that was called, on its own record, whose cursor moves as NextMove would move it.
template <bool kCounting>
int32_t EndgameTop(Position& p, uint64_t mine, uint64_t theirs, const NodeMoves& moves, int32_t depth, int32_t bound,
                   int32_t rootDepth, Counter& counter)
{
    if constexpr (kCounting)
        ++counter.calls;
    CheckStop();

    const int32_t diff = EvaluateEndgame(p);
    if (g_leafDepth > depth)
        return diff;

    const int side = p.sideToMove;
    const bool black = side == BLACK;
    int32_t best = WinScore[p.opponent];
    int bestMove = p.move;
    while (black ? best < bound : best > bound) {
        const int square = p.move;
        const int32_t v = EndgameMoveValue<kCounting>(mine, theirs, square, p.directions, side, diff, depth, best,
                                                      rootDepth, counter);
        if (black ? v > best : v < best) {
            best = v;
            bestMove = square;
        }
        if (!NextMoveFrom(p, moves))
            break;
    }
    return depth < rootDepth ? best : bestMove;
}

// The root depth never changes while a search runs, so it is read once, by the caller, and handed
// down with the evaluation mode it implies, together with the masks the nodes keep.
template <bool kCounting>
int32_t SearchEntry(Position& p, int32_t depth, int32_t bound, int32_t rootDepth, Counter& counter)
{
    const uint64_t mine = DiscMask(p, p.sideToMove);
    const uint64_t theirs = DiscMask(p, p.opponent);
    NodeMoves moves;
    FindMoves(moves, mine, theirs);
    if (rootDepth == g_endgameEmpties)
        return EndgameTop<kCounting>(p, mine, theirs, moves, depth, bound, rootDepth, counter);
    return SearchNode<kCounting, false>(p, mine, theirs, moves, depth, bound, rootDepth, counter);
}

}  // namespace

int32_t Search(Position& p, int32_t depth, int32_t bound)
{
    Counter unused;
    return SearchEntry<false>(p, depth, bound, g_searchDepth.load(std::memory_order_relaxed), unused);
}

int32_t SearchWithRoot(Position& p, int32_t depth, int32_t bound, int32_t rootDepth)
{
    Counter unused;
    return SearchEntry<false>(p, depth, bound, rootDepth, unused);
}

int32_t SearchCounting(Position& p, int32_t depth, int32_t bound, uint64_t& calls)
{
    Counter counter;
    try {
        const int32_t result =
            SearchEntry<true>(p, depth, bound, g_searchDepth.load(std::memory_order_relaxed), counter);
        calls = counter.calls;
        return result;
    } catch (...) {
        calls = counter.calls;
        throw;
    }
}
