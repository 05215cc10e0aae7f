// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "game/view_options.h"
#include "rules/position.h"

using std::chrono::milliseconds;

AnimationPace PaceOf(int speed)
{
    // A move that turns discs in two rings takes 2 · ringDelay + turn: about 140, 280 and 660 ms.
    switch (speed) {
    case kAnimationFast: return {milliseconds(25), milliseconds(90)};
    case kAnimationSlow: return {milliseconds(120), milliseconds(420)};
    // Any value but the two above gets the middle pace.
    default: return {milliseconds(50), milliseconds(180)};
    }
}

std::optional<BoardAnimation> BoardAnimation::ForMove(const uint8_t* before, const uint8_t* after, int square,
                                                      AnimationPace pace)
{
    // The range test comes first, so that the boards are not read outside their 100 cells.
    if (square < 11 || square > 88 || before[square] != EMPTY || (after[square] != BLACK && after[square] != WHITE))
        return std::nullopt;
    const int colour = after[square];
    BoardAnimation animation;
    animation.pace_ = pace;
    animation.move_ = square;
    animation.squares_.set(static_cast<size_t>(square));
    for (int s = 0; s < 100; ++s) {
        if (s == square || before[s] == after[s])
            continue;
        if (before[s] != OtherColour(colour) || after[s] != colour)
            return std::nullopt;  // not what one move of `colour` does
        animation.squares_.set(static_cast<size_t>(s));
        // The larger of the row and column differences is the number of steps along a line: from
        // 34 to 56 both are 2, so that disc is in ring 2.
        const int ring = std::max(std::abs(s / 10 - square / 10), std::abs(s % 10 - square % 10));
        animation.rings_ = std::max(animation.rings_, ring);
    }
    if (animation.rings_ == 0)
        return std::nullopt;  // a move always turns a disc over
    // Both boards are copied, so the caller's arrays may change while the animation runs.
    std::copy(before, before + 100, animation.before_);
    std::copy(after, after + 100, animation.after_);
    return animation;
}

DiscFrame BoardAnimation::FrameAt(int square, milliseconds elapsed) const
{
    // The new disc and the squares that do not change are whole from the start.
    if (square == move_ || !squares_.test(static_cast<size_t>(square)))
        return {after_[square], 1000};
    const int ring = std::max(std::abs(square / 10 - move_ / 10), std::abs(square % 10 - move_ % 10));
    const milliseconds start = ring * pace_.ringDelay;
    if (elapsed <= start)
        return {before_[square], 1000};
    if (elapsed >= start + pace_.turn)
        return {after_[square], 1000};
    // At the middle pace, ring 1 starts at 50 ms; at 95 ms the phase is 45 / 180 = 0.25 and the
    // width 707, still in the old colour. The colour changes at phase 0.5, where the width is 0.
    const double phase = static_cast<double>((elapsed - start).count()) / static_cast<double>(pace_.turn.count());
    const int width = static_cast<int>(std::lround(1000 * std::abs(std::cos(std::numbers::pi * phase))));
    return {phase < 0.5 ? before_[square] : after_[square], width};
}

// The farthest ring starts last and every disc takes equally long, so its end is the end of the
// whole animation.
milliseconds BoardAnimation::Duration() const { return rings_ * pace_.ringDelay + pace_.turn; }
