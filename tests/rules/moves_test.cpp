// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "rules/moves.h"
#include "tests/support/positions.h"

namespace {

// Runs NextMove, PlayMove and FindMove on small known positions and compares the iterator state
// and the incremental counts with values worked out by hand. Squares are numbered row times ten
// plus column inside a 10 by 10 board. StartScan sets the colours and rewinds the cursor, then
// AllMoves drains NextMove into a list of Found records, so one comparison covers squares, order
// and directions together. The colours and cursor must be set before the first NextMove call,
// because the scan goes on from whatever the position holds.
struct Found {
    int move, cursor, directions;
    bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& f)
{
    // The stream stays in hexadecimal until told otherwise, so std::dec is needed to keep later
    // numbers in the same failure message decimal.
    return out << "(" << f.move << ", " << f.cursor << ", 0x" << std::hex << f.directions << std::dec << ")";
}

// Sets the colours for a scan of `colour`'s moves without making its first step.
void StartScan(Position& p, int colour)
{
    p.sideToMove = static_cast<int8_t>(colour);
    p.opponent = static_cast<int8_t>(OtherColour(colour));
    // NextMove looks after the cursor, so -1 makes index 0 of MoveOrder the first square tried.
    p.cursor = -1;
}

// Uses up the scan from the current cursor onwards. Call StartScan first to get the full list;
// afterwards the position holds the state of an exhausted scan.
std::vector<Found> AllMoves(Position& p)
{
    std::vector<Found> moves;
    while (NextMove(p))
        moves.push_back({p.move, p.cursor, p.directions});
    return moves;
}

std::set<int> CandidateSquares(const Position& p)
{
    std::set<int> squares;
    // The frame cells are read too, so a candidate flag set outside the playable squares would
    // show up in the comparison.
    for (int s = 0; s < 100; ++s)
        if (p.candidates[s])
            squares.insert(s);
    return squares;
}

TEST(MoveOrder, HoldsEveryPlayableSquareOnceWithTheCentreLast)
{
    // A duplicate would shrink the set below 64. With 64 different values that all lie in rows and
    // columns 1 to 8, no playable square can be missing.
    std::set<int> seen(MoveOrder, MoveOrder + 64);
    EXPECT_EQ(seen.size(), 64u);
    for (int s : seen)
        EXPECT_TRUE(s / 10 >= 1 && s / 10 <= 8 && s % 10 >= 1 && s % 10 <= 8) << s;
    // The centre squares are compared as a set, so their order among themselves is free, while the
    // corners below are compared in exact order.
    EXPECT_EQ(std::set<int>(MoveOrder + 60, MoveOrder + 64), (std::set<int>{44, 45, 54, 55}));
    EXPECT_EQ(std::vector<int>(MoveOrder, MoveOrder + 4), (std::vector<int>{11, 18, 81, 88}));
}

TEST(NextMove, ListsTheInitialMovesWithCursorAndDirections)
{
    struct Case {
        int colour;
        std::vector<Found> moves;
    };
    // Each direction bit points from the placed disc towards the discs it flips. Black on 35 flips
    // 45 against 55, a step of +10, which is 0x01; 53 flips 54 against 55, a step of +1, which is
    // 0x04. Likewise 0x10 is -10 and 0x40 is -1.
    const Case cases[] = {
        {BLACK, {{35, 25, 0x01}, {46, 27, 0x40}, {53, 28, 0x04}, {64, 30, 0x10}}},
        {WHITE, {{34, 24, 0x01}, {43, 26, 0x04}, {56, 29, 0x40}, {65, 31, 0x10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        Position p;
        ResetPosition(p);
        StartScan(p, c.colour);
        EXPECT_EQ(AllMoves(p), c.moves);
        // The exhausted scan keeps the last move found and clears the directions.
        EXPECT_EQ(p.directions, 0);
        EXPECT_EQ(p.cursor, c.moves.back().cursor);
        EXPECT_EQ(p.move, c.moves.back().move);
        EXPECT_EQ(NextMove(p), 0);
    }
}

TEST(NextMove, FromTheLastScannedIndexFindsNothing)
{
    Position p;
    ResetPosition(p);
    StartScan(p, BLACK);
    // Only the four centre squares, at indices 60 to 63, come after this one. The odd move and
    // direction values show which fields a failed call overwrites.
    p.cursor = 59;
    p.move = 77;
    p.directions = 0xff;
    EXPECT_EQ(NextMove(p), 0);
    EXPECT_EQ(p.directions, 0);
    EXPECT_EQ(p.cursor, 59);
    EXPECT_EQ(p.move, 77);
}

TEST(PlayMove, BlackOpeningMoveKeepsEveryCount)
{
    Position p;
    ResetPosition(p);
    ASSERT_TRUE(Play(p, BLACK, 35));

    EXPECT_EQ(p.empties, 59);
    EXPECT_EQ(p.discs[BLACK], 4);
    EXPECT_EQ(p.discs[WHITE], 1);
    EXPECT_EQ(p.board[35], BLACK);
    EXPECT_EQ(p.board[45], BLACK);
    // 6 for the disc at 35, then 4 moved over for the flipped disc at 45.
    EXPECT_EQ(p.potential[BLACK], -4);
    // The placed disc adds its 6 empty neighbours and the flipped disc adds its 4, giving 10.
    EXPECT_EQ(p.potential[WHITE], 10);
    // 35 touches the empty squares 24, 25, 26, 34, 36 and 46. 44 and 45 had 5 liberties each and
    // lost one when 35 was filled.
    EXPECT_EQ(p.liberties[35], 6);
    EXPECT_EQ(p.liberties[44], 4);
    EXPECT_EQ(p.liberties[45], 4);
    EXPECT_EQ(CandidateSquares(p), (std::set<int>{24, 25, 26, 33, 34, 36, 43, 46, 53, 56, 63, 64, 65, 66}));
    // The iterator state is the caller's: PlayMove leaves it alone.
    EXPECT_EQ(p.sideToMove, BLACK);
    EXPECT_EQ(p.cursor, 25);
    EXPECT_EQ(p.move, 35);
    EXPECT_EQ(p.directions, 0x01);
}

TEST(PlayMove, FlipsInTwoDirections)
{
    Position p;
    ResetPosition(p);
    ASSERT_TRUE(Play(p, BLACK, 35));
    ASSERT_TRUE(Play(p, WHITE, 34));
    // The final sums build on these. White's 34 gave black 5 for its empty neighbours, then
    // flipping 44 moved 3 over: -4 + 5 + 3 = 4 and 10 - 3 = 7.
    ASSERT_EQ(p.potential[BLACK], 4);
    ASSERT_EQ(p.potential[WHITE], 7);

    StartScan(p, BLACK);
    ASSERT_EQ(NextMove(p), 1);
    EXPECT_EQ((Found{p.move, p.cursor, p.directions}), (Found{33, 12, 0x06}));
    PlayMove(p, 33);
    EXPECT_EQ(p.board[44], BLACK);
    EXPECT_EQ(p.board[34], BLACK);
    EXPECT_EQ(p.discs[BLACK], 6);
    EXPECT_EQ(p.discs[WHITE], 1);
    EXPECT_EQ(p.empties, 57);
    // 33 has 6 empty neighbours, and the flipped 34 and 44 have 4 and 2 left once it is filled.
    // Black goes from 4 to 4 - 6 = -2, white from 7 to 7 + 6 + 6 = 19.
    EXPECT_EQ(p.potential[BLACK], -2);
    EXPECT_EQ(p.potential[WHITE], 19);
}

// White on 11 and 12, black on 13: black has no move, white can take 14.
TEST(NextMove, AColourWithoutMovesLeavesTheScanFreshForTheOther)
{
    Position p;
    ResetPosition(p);
    // The flags around the centre must go along with the centre discs; the loop below marks the
    // empty neighbours of 11, 12 and 13 instead.
    std::memset(p.candidates, 0, sizeof p.candidates);
    for (int s : {44, 45, 54, 55})
        p.board[s] = EMPTY;
    p.board[11] = WHITE;
    p.board[12] = WHITE;
    p.board[13] = BLACK;
    for (int s : {14, 21, 22, 23, 24})
        p.candidates[s] = 1;

    StartScan(p, BLACK);
    p.move = 0;
    EXPECT_EQ(NextMove(p), 0);
    EXPECT_EQ(p.cursor, -1);
    EXPECT_EQ(p.move, 0);
    EXPECT_EQ(p.directions, 0);

    // The failed scan left the cursor at -1, so swapping the colours is enough to scan from the
    // start for white. On 14 it flips 13 against 12.
    std::swap(p.sideToMove, p.opponent);
    EXPECT_EQ(AllMoves(p), (std::vector<Found>{{14, 32, 0x40}}));
}

}  // namespace

TEST(FindMove, FindsALegalSquareReadyToPlayAndRefusesEveryOtherSquare)
{
    struct Case {
        int colour;
        int square;
        bool legal;
        unsigned directions;  // of a legal square
    };
    // clang-format off
    const Case cases[] = {
        {BLACK, 35, true,  0x01},
        {BLACK, 64, true,  0x10},
        {WHITE, 34, true,  0x01},
        {BLACK, 34, false, 0},  // the other colour's move
        {BLACK, 44, false, 0},  // occupied
        {BLACK, 11, false, 0},  // empty, but next to no disc
        {BLACK, 0,  false, 0},  // the frame
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        Position p;
        ResetPosition(p);
        // SetTurn already stops on the colour's first move. Black's 35 is that very move and 64 is
        // its last, so FindMove is tried at both ends of the list.
        ASSERT_EQ(SetTurn(p, c.colour), 1);
        EXPECT_EQ(p.opponent, OtherColour(c.colour));
        EXPECT_EQ(FindMove(p, c.square), c.legal);
        if (c.legal) {
            EXPECT_EQ(p.move, c.square);
            EXPECT_EQ(MoveOrder[p.cursor], c.square);
            EXPECT_EQ(p.directions, c.directions);
        } else {
            EXPECT_EQ(p.directions, 0u) << "nothing left to play";
        }
    }
}
