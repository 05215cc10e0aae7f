#include "engine/search.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/stop.h"
#include "engine/evaluate.h"
#include "rules/masks.h"
#include "rules/moves.h"

const int32_t WinScore[3] = {0, +WIN_SCORE, -WIN_SCORE};
const int32_t g_leafDepth = 1;
const int32_t g_endgameEmpties = 13;
// Sends every search through one function pointer, set from the processor's features during static
// initialization and replaceable through UseSearchCopy, to one of two builds of the same nodes.
std::atomic<int32_t> g_searchDepth{1};

namespace {

// ---- The node loop's two tests ----

// Whether v is better than best for the side to move: black takes a higher value, white a lower
// one. Only a strict improvement counts, so of equal moves the first in MoveOrder stays.
inline bool Improves(bool black, int32_t v, int32_t best) { return black ? v > best : v < best; }

// Whether a node's best has reached the bound its parent handed it, so that no further move
// can change the parent's choice.
inline bool BoundReached(bool black, int32_t best, int32_t bound) { return black ? best >= bound : best <= bound; }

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

// A node of the normal mode: its record, the disc masks of its side to move and of the other
// colour, and its side's moves.
struct NormalNode {
    Position& p;
    uint64_t mine;
    uint64_t theirs;
    const NodeMoves& moves;
};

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

// Score of a node of the normal mode below the one that was called, or of that node itself.
int32_t NormalValue(const NormalNode& node, int32_t depth, int32_t bound);

// The score of p's child after its move p.move for a node at `depth` (at least 2, so that the
// child is searched) whose best so far is `best`: the child's own search, or its value after the opponent's pass, or
// its evaluation when the game is over.
inline int32_t NormalMoveValue(const NormalNode& node, int32_t depth, int32_t best)
{
    const Position& p = node.p;
    Position child;
    CopyPosition(child, p);
    const int square = p.move;
    const uint64_t flips = rules_detail::PlayMoveAndMask<true, false>(child, square, SquareBit.data());
    const uint64_t moved = node.mine | flips | SquareBit[square];
    const uint64_t other = node.theirs & ~flips;
    child.sideToMove = p.opponent;
    child.opponent = p.sideToMove;
    child.cursor = -1;
    if (child.empties == 0) {
        // A full board: neither colour has a move, so the game is over, as both scans would
        // find; they are spared.
        return EvaluateNormal(child);
    }
    NodeMoves childMoves;
    if (FindMoves(childMoves, other, moved); childMoves.inOrder != 0) {
        TakeMove(child, childMoves, __builtin_ctzll(childMoves.inOrder));
        return NormalValue({child, other, moved, childMoves}, depth - 1, best);
    }
    // The opponent must pass: the same side moves again within the same depth, and nothing
    // above cuts that child short.
    child.sideToMove = p.sideToMove;
    child.opponent = p.opponent;
    FindMoves(childMoves, moved, other);
    if (childMoves.inOrder == 0)
        return EvaluateNormal(child);  // neither side can move: the game is over
    TakeMove(child, childMoves, __builtin_ctzll(childMoves.inOrder));
    return NormalValue({child, moved, other, childMoves}, depth - 1, WinScore[p.sideToMove]);
}

// The node loop: try p's moves in MoveOrder while the bound is not reached and keep the best.
// Returns the best score and sets bestMove.
inline int32_t NormalBest(const NormalNode& node, int32_t depth, int32_t bound, int& bestMove)
{
    Position& p = node.p;
    const bool black = p.sideToMove == BLACK;
    int32_t best = WinScore[p.opponent];
    bestMove = p.move;
    if (g_leafDepth > depth - 1) {
        // Every child is a leaf and scores Evaluate(child) whichever colour moves next: a call
        // on it, after a pass as well, would return that at once, and so would a finished
        // game. So the children are scored without being made, and a node that would be
        // called is still a node that checks the stop flag.
        LeafBoard leaf;
        PrepareLeaves(leaf, p);
        while (!BoundReached(black, best, bound)) {
            CheckStop();
            if (const int32_t v = LeafScore(p, leaf); Improves(black, v, best)) {
                best = v;
                bestMove = p.move;
            }
            if (!NextMoveFrom(p, node.moves))
                break;
        }
        return best;
    }
    while (!BoundReached(black, best, bound)) {
        if (const int32_t v = NormalMoveValue(node, depth, best); Improves(black, v, best)) {
            best = v;
            bestMove = p.move;
        }
        if (!NextMoveFrom(p, node.moves))
            break;
    }
    return best;
}

int32_t NormalValue(const NormalNode& node, int32_t depth, int32_t bound)
{
    CheckStop();
    int bestMove;
    return NormalBest(node, depth, bound, bestMove);
}

// ---- The endgame mode ----
//
// Evaluate then reads nothing but the two disc counts, and a child's moves come from its disc
// masks, so below the node that was called a child is only its two masks and its disc
// difference: no record is copied and no liberties, potential or candidates are kept.

// A node of the endgame mode: the discs of its side to move and of the other colour, the colour
// to move, and black's discs less white's.
struct EndgameNode {
    uint64_t mine;
    uint64_t theirs;
    int side;
    int32_t diff;
};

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

// Disc difference after colour `side` places one disc and flips `flips`.
inline int32_t DiffAfter(int32_t diff, int side, uint64_t flips)
{
    const int32_t gained = 2 * CountDiscs(flips) + 1;
    return side == BLACK ? diff + gained : diff - gained;
}

// The node after the owner of node.mine moves on mask bit `bit`, flipping `flips`, with the
// other colour to move.
inline EndgameNode EndgameChild(const EndgameNode& node, int bit, uint64_t flips)
{
    return {node.theirs & ~flips, node.mine | flips | (uint64_t{1} << bit), 3 - node.side,
            DiffAfter(node.diff, node.side, flips)};
}

// ---- The last two empty squares ----
//
// With one or two squares left the rest of the line is fixed by the rules alone, so they are
// scored directly from the masks: only the squares still empty are tested, instead of finding
// all moves of every remaining node by whole-board shifts. The same moves are tried in the same
// order with the same bounds, so the scores are those the nodes would return.

// Score of a node with one empty square, `bit`: its side moves there, else the other colour
// does, else the game is over.
inline int32_t LastSquareValue(const EndgameNode& node, int bit)
{
    CheckStop();
    if (const uint64_t flips = FlipsAt(node.mine, node.theirs, bit); flips != 0)
        return DiffAfter(node.diff, node.side, flips);
    if (const uint64_t flips = FlipsAt(node.theirs, node.mine, bit); flips != 0)
        return DiffAfter(node.diff, 3 - node.side, flips);
    return node.diff;
}

// The node loop of a node with two empty squares, `first` before `second` in MoveOrder, where
// its side flips `atFirst` and `atSecond`, one of them not 0.
inline int32_t TwoSquareMoves(const EndgameNode& node, int first, int second, uint64_t atFirst, uint64_t atSecond,
                              int32_t bound)
{
    const bool black = node.side == BLACK;
    int32_t best = WinScore[3 - node.side];
    if (atFirst != 0) {
        // Every final score lies within the win scores, so the first move is always taken.
        best = LastSquareValue(EndgameChild(node, first, atFirst), second);
        if (BoundReached(black, best, bound) || atSecond == 0)
            return best;
    }
    const int32_t v = LastSquareValue(EndgameChild(node, second, atSecond), first);
    return Improves(black, v, best) ? v : best;
}

// Score of a node with two empty squares, handed `bound`, passes included.
inline int32_t TwoSquareValue(const EndgameNode& node, uint64_t empty, int32_t bound)
{
    CheckStop();
    int first = __builtin_ctzll(empty);
    int second = __builtin_ctzll(empty & (empty - 1));
    if (OrderOfBit[second] < OrderOfBit[first])
        std::swap(first, second);
    uint64_t atFirst = FlipsAt(node.mine, node.theirs, first);
    uint64_t atSecond = FlipsAt(node.mine, node.theirs, second);
    if ((atFirst | atSecond) != 0)
        return TwoSquareMoves(node, first, second, atFirst, atSecond, bound);
    const EndgameNode passed{node.theirs, node.mine, 3 - node.side, node.diff};
    atFirst = FlipsAt(passed.mine, passed.theirs, first);
    atSecond = FlipsAt(passed.mine, passed.theirs, second);
    if ((atFirst | atSecond) != 0)
        return TwoSquareMoves(passed, first, second, atFirst, atSecond, WinScore[passed.side]);
    return node.diff;
}

int32_t EndgameValue(const EndgameNode& node, const NodeMoves& moves, int32_t depth, int32_t bound);

// The score of the child after node's move on `square` for a node at `depth` (at least 1) whose
// best so far is `best`, with the calls, bounds and passes of the normal mode's children.
inline int32_t EndgameMoveValue(const EndgameNode& node, int square, int32_t depth, int32_t best)
{
    const int bit = __builtin_ctzll(SquareBit[square]);
    const EndgameNode child = EndgameChild(node, bit, FlipsAt(node.mine, node.theirs, bit));
    if (g_leafDepth > depth - 1) {
        CheckStop();
        return child.diff;
    }
    const uint64_t empty = ~(child.mine | child.theirs);
    if (empty == 0)
        return child.diff;
    // The child is at depth - 1 >= 1, so it is searched; with two empty squares its own
    // children must be searched too, which depth - 2 >= 1 ensures.
    if ((empty & (empty - 1)) == 0)
        return LastSquareValue(child, __builtin_ctzll(empty));
    const uint64_t rest = empty & (empty - 1);
    if ((rest & (rest - 1)) == 0 && g_leafDepth <= depth - 2)
        return TwoSquareValue(child, empty, best);
    NodeMoves childMoves;
    if (FindMoves(childMoves, child.mine, child.theirs); childMoves.inOrder != 0)
        return EndgameValue(child, childMoves, depth - 1, best);
    // The opponent must pass: the same side moves again within the same depth, and nothing
    // above cuts that child short.
    const EndgameNode passed{child.theirs, child.mine, node.side, child.diff};
    FindMoves(childMoves, passed.mine, passed.theirs);
    if (childMoves.inOrder != 0)
        return EndgameValue(passed, childMoves, depth - 1, WinScore[node.side]);
    return child.diff;  // neither side can move: the game is over
}

// A node below the one that was called: its first move is the lowest bit of moves.inOrder.
int32_t EndgameValue(const EndgameNode& node, const NodeMoves& moves, int32_t depth, int32_t bound)
{
    CheckStop();
    if (g_leafDepth > depth)
        return node.diff;

    const bool black = node.side == BLACK;
    int32_t best = WinScore[3 - node.side];
    for (uint64_t left = moves.inOrder; left != 0 && !BoundReached(black, best, bound); left &= left - 1) {
        const int32_t v = EndgameMoveValue(node, MoveOrder[__builtin_ctzll(left)], depth, best);
        if (Improves(black, v, best))
            best = v;
    }
    return best;
}

// The node that was called, on its own record, whose cursor moves as NextMove would move it.
int32_t EndgameBest(Position& p, const EndgameNode& node, const NodeMoves& moves, int32_t depth, int32_t bound,
                    int& bestMove)
{
    const bool black = node.side == BLACK;
    int32_t best = WinScore[p.opponent];
    bestMove = p.move;
    while (!BoundReached(black, best, bound)) {
        if (const int32_t v = EndgameMoveValue(node, p.move, depth, best); Improves(black, v, best)) {
            best = v;
            bestMove = p.move;
        }
        if (!NextMoveFrom(p, moves))
            break;
    }
    return best;
}

}  // namespace

// The root depth never changes while a search runs, so it is read once, and with it the
// evaluation mode. Below the node that was called every depth is smaller than the root depth,
// so only that node can be a root and return a square.
int32_t SearchWithRoot(Position& p, int32_t depth, int32_t bound, int32_t rootDepth)
{
    CheckStop();
    const bool endgame = rootDepth == g_endgameEmpties;
    if (g_leafDepth > depth)
        return endgame ? EvaluateEndgame(p) : EvaluateNormal(p);
    const uint64_t mine = DiscMask(p, p.sideToMove);
    const uint64_t theirs = DiscMask(p, p.opponent);
    NodeMoves moves;
    FindMoves(moves, mine, theirs);
    int bestMove;
    const int32_t best =
        endgame ? EndgameBest(p, {mine, theirs, p.sideToMove, EvaluateEndgame(p)}, moves, depth, bound, bestMove)
                : NormalBest({p, mine, theirs, moves}, depth, bound, bestMove);
    return depth < rootDepth ? best : bestMove;
}

int32_t Search(Position& p, int32_t depth, int32_t bound)
{
    return SearchWithRoot(p, depth, bound, g_searchDepth.load(std::memory_order_relaxed));
}
