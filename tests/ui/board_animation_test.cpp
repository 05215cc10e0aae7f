// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of a move that turns discs over (ui/board_animation.cpp), as a table of time.

#include "ui/board_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "game/view_options.h"
#include "rules/position.h"

namespace {

using std::chrono::milliseconds;

// Black plays the corner 11 and turns over 12 and 22 (one step away) and 13 (two steps away).
struct CornerMove {
    uint8_t before[100] = {};
    uint8_t after[100] = {};
    CornerMove()
    {
        for (const int s : {12, 13, 22})
            before[s] = WHITE;
        before[14] = before[33] = before[44] = BLACK;
        before[45] = WHITE;  // a bystander
        std::copy(std::begin(before), std::end(before), after);
        for (const int s : {11, 12, 13, 22})
            after[s] = BLACK;
    }
};

TEST(BoardAnimation, DiscsTurnRingByRingOutwardAtEachSpeed)
{
    const CornerMove move;
    struct Row {
        int speed;
        int ms;
        int square;
        DiscFrame want;
    };
    // clang-format off
    const Row rows[] = {
        // Normal: a ring every 50 ms, 180 ms to turn over.
        {kAnimationNormal,   0, 11, {BLACK, 1000}},  // the new disc is down at once
        {kAnimationNormal,   0, 12, {WHITE, 1000}},
        {kAnimationNormal,  50, 22, {WHITE, 1000}},  // the first ring just starts
        {kAnimationNormal,  95, 12, {WHITE,  707}},  // a quarter of the way: narrowing, old colour
        {kAnimationNormal,  95, 22, {WHITE,  707}},  // the same ring on another line, in step
        {kAnimationNormal,  95, 13, {WHITE, 1000}},  // the second ring waits
        {kAnimationNormal, 140, 12, {BLACK,    0}},  // half way: edge on, the new colour from here
        {kAnimationNormal, 185, 12, {BLACK,  707}},  // widening in the new colour
        {kAnimationNormal, 185, 13, {WHITE,   87}},
        {kAnimationNormal, 230, 12, {BLACK, 1000}},  // the first ring is over
        {kAnimationNormal, 230, 13, {BLACK,  643}},
        {kAnimationNormal, 280, 13, {BLACK, 1000}},  // the end: 2 rings · 50 + 180
        {kAnimationNormal, 140, 45, {WHITE, 1000}},  // a disc the move leaves alone never turns
        {kAnimationNormal, 140, 14, {BLACK, 1000}},
        // Fast: 25 and 90 ms.
        {kAnimationFast,    47, 12, {WHITE,  719}},
        {kAnimationFast,    70, 12, {BLACK,    0}},
        {kAnimationFast,    50, 13, {WHITE, 1000}},
        {kAnimationFast,   140, 13, {BLACK, 1000}},
        // Slow: 120 and 420 ms.
        {kAnimationSlow,   225, 12, {WHITE,  707}},
        {kAnimationSlow,   330, 12, {BLACK,    0}},
        {kAnimationSlow,   330, 13, {WHITE,  782}},
        {kAnimationSlow,   450, 13, {BLACK,    0}},
        {kAnimationSlow,   660, 13, {BLACK, 1000}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "speed " << row.speed << ", " << row.ms << " ms, square " << row.square);
        const auto animation = BoardAnimation::ForMove(move.before, move.after, 11, PaceOf(row.speed));
        ASSERT_TRUE(animation.has_value());
        const DiscFrame got = animation->FrameAt(row.square, milliseconds(row.ms));
        EXPECT_EQ(got.cell, row.want.cell);
        EXPECT_EQ(got.widthPermille, row.want.widthPermille);
    }
}

TEST(BoardAnimation, TheEndIsExactlyTheFinalPositionAtEverySpeed)
{
    const CornerMove move;
    const milliseconds want[] = {milliseconds(140), milliseconds(280), milliseconds(660)};
    for (const int speed : {kAnimationFast, kAnimationNormal, kAnimationSlow}) {
        SCOPED_TRACE(speed);
        const auto animation = BoardAnimation::ForMove(move.before, move.after, 11, PaceOf(speed));
        ASSERT_TRUE(animation.has_value());
        EXPECT_EQ(animation->Duration(), want[speed - kAnimationFast]);
        EXPECT_TRUE(std::equal(move.after, move.after + 100, animation->Final()));
        std::bitset<100> squares;
        for (const int s : {11, 12, 13, 22})
            squares.set(static_cast<size_t>(s));
        EXPECT_EQ(animation->Squares(), squares);
        for (const milliseconds t : {animation->Duration(), animation->Duration() + milliseconds(1000)})
            for (int s = 0; s < 100; ++s)
                EXPECT_EQ(animation->FrameAt(s, t), (DiscFrame{move.after[s], 1000})) << s;
    }
}

TEST(BoardAnimation, OnlyOneMovePlayedOnTheBoardBeforeIsAnimated)
{
    const CornerMove move;
    const AnimationPace pace = PaceOf(kAnimationNormal);
    uint8_t twoMoves[100];
    std::copy(std::begin(move.after), std::end(move.after), twoMoves);
    twoMoves[46] = WHITE;  // a second disc, as after a replay
    uint8_t wrongColour[100];
    std::copy(std::begin(move.after), std::end(move.after), wrongColour);
    wrongColour[11] = WHITE;
    EXPECT_TRUE(BoardAnimation::ForMove(move.before, move.after, 11, pace));
    EXPECT_FALSE(BoardAnimation::ForMove(move.before, move.before, 11, pace)) << "nothing played";
    EXPECT_FALSE(BoardAnimation::ForMove(move.before, twoMoves, 11, pace)) << "more than the move";
    EXPECT_FALSE(BoardAnimation::ForMove(move.before, wrongColour, 11, pace)) << "the turned discs are the mover's";
    EXPECT_FALSE(BoardAnimation::ForMove(move.before, move.after, 0, pace)) << "no move";
    EXPECT_FALSE(BoardAnimation::ForMove(move.after, move.after, 11, pace)) << "the square was taken already";
}

}  // namespace
