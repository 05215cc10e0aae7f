#pragma once
// The discs of one colour as a 64-bit mask, for finding all legal moves of a position at once.
//
// Bit 8 * (row - 1) + (column - 1) stands for square 10 * row + column. A search can keep the two
// masks of each position beside the record and get from them, with a few shifts, exactly the
// moves that NextMove would yield, in the same order.

#include <array>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "rules/moves.h"
#include "rules/position.h"

// Mask bit of each square; 0 for the frame.
inline constexpr std::array<uint64_t, 100> SquareBit = [] {
    std::array<uint64_t, 100> bits{};
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            bits[10 * row + column] = uint64_t{1} << (8 * (row - 1) + (column - 1));
    return bits;
}();

inline uint64_t DiscMask(const Position& p, int colour)
{
    uint64_t mask = 0;
    for (int s = 11; s <= 88; ++s)
        if (p.board[s] == colour)
            mask |= SquareBit[s];
    return mask;
}

namespace masks_detail {

inline constexpr uint64_t NOT_FIRST_COLUMN = 0xfefefefefefefefe;
inline constexpr uint64_t NOT_LAST_COLUMN = 0x7f7f7f7f7f7f7f7f;

// One step in direction k of DirectionSteps, before dropping the discs that wrap round a row.
template <int k>
inline uint64_t Shift(uint64_t x)
{
    constexpr int amounts[8] = {8, 9, 1, -7, -8, -9, -1, 7};  // +10 +11 +1 -9 -10 -11 -1 +9
    return amounts[k] > 0 ? x << amounts[k] : x >> -amounts[k];
}

// Squares that a step in direction k may reach without wrapping round a row.
template <int k>
inline constexpr uint64_t Reachable = k == 0 || k == 4 ? ~uint64_t{0}
                                      : k <= 3         ? NOT_FIRST_COLUMN
                                                       : NOT_LAST_COLUMN;

// Empty squares from which a line of `theirs` in direction k ends at a disc of `mine`: walk the
// lines from `mine` backwards, against direction k. A line has at most six discs. The wrap
// mask is applied once to the squares walked on instead of at every step.
template <int k>
inline uint64_t MovesAlong(uint64_t mine, uint64_t theirs, uint64_t empty)
{
    constexpr int back = (k + 4) % 8;
    const uint64_t path = theirs & Reachable<back>;
    uint64_t line = Shift<back>(mine) & path;
    line |= Shift<back>(line) & path;
    line |= Shift<back>(line) & path;
    line |= Shift<back>(line) & path;
    line |= Shift<back>(line) & path;
    line |= Shift<back>(line) & path;
    return Shift<back>(line) & empty & Reachable<back>;
}

// Bit i set for the squares whose bits are set in byte b of a mask, by MoveOrder index.
inline constexpr std::array<std::array<uint64_t, 256>, 8> OrderOfBytes = [] {
    std::array<int, 64> orderIndex{};
    for (int i = 0; i < 64; ++i)
        orderIndex[8 * (MoveOrder[i] / 10 - 1) + (MoveOrder[i] % 10 - 1)] = i;
    std::array<std::array<uint64_t, 256>, 8> table{};
    for (int byte = 0; byte < 8; ++byte)
        for (int value = 0; value < 256; ++value)
            for (int bit = 0; bit < 8; ++bit)
                if (value & (1 << bit))
                    table[byte][value] |= uint64_t{1} << orderIndex[8 * byte + bit];
    return table;
}();

} // namespace masks_detail

// The mask turned by half a turn: bit b becomes bit 63 - b. A step to the left on the turned
// mask is a step to the right on the board, so walks in opposite directions can share one
// vector register, one lane on the mask and one on the turned mask.
inline uint64_t Turned(uint64_t x)
{
    x = __builtin_bswap64(x);
    x = ((x >> 1) & 0x5555555555555555) | ((x & 0x5555555555555555) << 1);
    x = ((x >> 2) & 0x3333333333333333) | ((x & 0x3333333333333333) << 2);
    return ((x >> 4) & 0x0f0f0f0f0f0f0f0f) | ((x & 0x0f0f0f0f0f0f0f0f) << 4);
}

// Legal moves by the direction in which they flip, two directions per pair of slots: slot 2j
// holds the moves that flip in direction ForwardOfPair[j], slot 2j + 1, turned by half a turn,
// those that flip in the opposite direction.
struct alignas(16) MovesByDirection {
    uint64_t slots[8];
};

namespace masks_detail {

inline constexpr int ForwardOfPair[4] = {0, 1, 2, 7};  // walked back with right shifts 8, 9, 1, 7
inline constexpr int ShiftOfPair[4] = {8, 9, 1, 7};

} // namespace masks_detail

inline MovesByDirection LegalMovesByDirection(uint64_t mine, uint64_t theirs)
{
    using namespace masks_detail;
    MovesByDirection moves;
    const uint64_t empty = ~(mine | theirs);
#if defined(__SSE2__)
    const uint64_t turnedMine = Turned(mine);
    const uint64_t turnedTheirs = Turned(theirs);
    const __m128i m = _mm_set_epi64x(static_cast<long long>(turnedMine), static_cast<long long>(mine));
    const __m128i t = _mm_set_epi64x(static_cast<long long>(turnedTheirs), static_cast<long long>(theirs));
    const __m128i e = _mm_set_epi64x(static_cast<long long>(~(turnedMine | turnedTheirs)),
                                     static_cast<long long>(empty));
    // Both lanes of a pair walk right, so they share the wrap mask of a right step.
    const auto pair = [&](int j, auto shift, uint64_t reachable) {
        const __m128i reach = _mm_set1_epi64x(static_cast<long long>(reachable));
        const __m128i path = _mm_and_si128(t, reach);
        __m128i line = _mm_and_si128(shift(m), path);
        line = _mm_or_si128(line, _mm_and_si128(shift(line), path));
        line = _mm_or_si128(line, _mm_and_si128(shift(line), path));
        line = _mm_or_si128(line, _mm_and_si128(shift(line), path));
        line = _mm_or_si128(line, _mm_and_si128(shift(line), path));
        line = _mm_or_si128(line, _mm_and_si128(shift(line), path));
        _mm_store_si128(reinterpret_cast<__m128i*>(moves.slots + 2 * j),
                        _mm_and_si128(_mm_and_si128(shift(line), e), reach));
    };
    pair(0, [](__m128i x) { return _mm_srli_epi64(x, 8); }, ~uint64_t{0});
    pair(1, [](__m128i x) { return _mm_srli_epi64(x, 9); }, NOT_LAST_COLUMN);
    pair(2, [](__m128i x) { return _mm_srli_epi64(x, 1); }, NOT_LAST_COLUMN);
    pair(3, [](__m128i x) { return _mm_srli_epi64(x, 7); }, NOT_FIRST_COLUMN);
#else
    const uint64_t along[8] = {
        MovesAlong<0>(mine, theirs, empty), MovesAlong<1>(mine, theirs, empty),
        MovesAlong<2>(mine, theirs, empty), MovesAlong<3>(mine, theirs, empty),
        MovesAlong<4>(mine, theirs, empty), MovesAlong<5>(mine, theirs, empty),
        MovesAlong<6>(mine, theirs, empty), MovesAlong<7>(mine, theirs, empty)};
    for (int j = 0; j < 4; ++j) {
        moves.slots[2 * j] = along[ForwardOfPair[j]];
        moves.slots[2 * j + 1] = Turned(along[(ForwardOfPair[j] + 4) % 8]);
    }
#endif
    return moves;
}

// Squares where the owner of the discs can move, as a mask.
inline uint64_t LegalMask(const MovesByDirection& moves)
{
    const uint64_t* s = moves.slots;
    return (s[0] | s[2] | s[4] | s[6]) | Turned(s[1] | s[3] | s[5] | s[7]);
}

inline uint64_t LegalMask(uint64_t mine, uint64_t theirs)
{
    return LegalMask(LegalMovesByDirection(mine, theirs));
}

// The `directions` of a move on the square with mask bit `bit`, as NextMove records them.
inline unsigned DirectionsOf(const MovesByDirection& moves, int bit)
{
    const uint64_t* s = moves.slots;
    const int turned = 63 - bit;
    return static_cast<unsigned>(((s[0] >> bit) & 1) | ((s[2] >> bit) & 1) << 1 |
                                 ((s[4] >> bit) & 1) << 2 | ((s[7] >> turned) & 1) << 3 |
                                 ((s[1] >> turned) & 1) << 4 | ((s[3] >> turned) & 1) << 5 |
                                 ((s[5] >> turned) & 1) << 6 | ((s[6] >> bit) & 1) << 7);
}

// Mask bit number of each MoveOrder index.
inline constexpr std::array<int8_t, 64> BitOfOrder = [] {
    std::array<int8_t, 64> bits{};
    for (int i = 0; i < 64; ++i)
        bits[i] = static_cast<int8_t>(8 * (MoveOrder[i] / 10 - 1) + (MoveOrder[i] % 10 - 1));
    return bits;
}();

// The same squares with bit i standing for MoveOrder[i], so that the moves come out lowest bit
// first in NextMove's order.
inline uint64_t InMoveOrder(uint64_t mask)
{
    const auto& table = masks_detail::OrderOfBytes;
    return table[0][mask & 0xff] | table[1][(mask >> 8) & 0xff] | table[2][(mask >> 16) & 0xff] |
           table[3][(mask >> 24) & 0xff] | table[4][(mask >> 32) & 0xff] |
           table[5][(mask >> 40) & 0xff] | table[6][(mask >> 48) & 0xff] | table[7][mask >> 56];
}
