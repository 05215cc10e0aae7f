// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames of a move that turns discs over, as a table of time: which disc shows which colour
// at what width at a given moment after the move. Plain data, no drawing and no clock of its own,
// so that the board view asks it with the monotonic clock's time and a test with any time.
//
// The new disc is down at once; then the enclosed discs turn over ring by ring outward, the ring
// being the number of steps from the move along the line on which the disc was flipped (nearest
// first). A turning disc narrows to its edge in its old colour and widens again in its new one:
// its width follows |cos(π·phase)| over the turn.

#include <bitset>
#include <chrono>
#include <cstdint>
#include <optional>

// How the discs of one speed turn: a ring starts `ringDelay` after the one before it (the first
// one `ringDelay` after the move) and each disc takes `turn` to turn over.
struct AnimationPace {
    std::chrono::milliseconds ringDelay;
    std::chrono::milliseconds turn;
};

// The pace of a View → Animation choice other than Off (kAnimationFast .. kAnimationSlow).
AnimationPace PaceOf(int speed);

// What one square shows at one moment.
struct DiscFrame {
    uint8_t cell = 0;          // EMPTY, BLACK or WHITE, as in Position::board
    int widthPermille = 1000;  // the disc's width as a share of a whole disc's, 0..1000
    friend bool operator==(const DiscFrame&, const DiscFrame&) = default;
};

class BoardAnimation {
public:
    // The animation of the move at `square` that turned `before` into `after` (boards of 100
    // cells), or nothing when `after` is not `before` with that move played.
    static std::optional<BoardAnimation> ForMove(const uint8_t* before, const uint8_t* after, int square,
                                                 AnimationPace pace);

    // The squares that change: the move's and the ones it turned over.
    const std::bitset<100>& Squares() const { return squares_; }
    // The square's look `elapsed` after the move; at or after Duration() the final position.
    DiscFrame FrameAt(int square, std::chrono::milliseconds elapsed) const;
    // When the last disc has turned over.
    std::chrono::milliseconds Duration() const;
    // The position the animation ends in.
    const uint8_t* Final() const { return after_; }

private:
    AnimationPace pace_{};
    std::bitset<100> squares_;
    int move_ = 0;
    int rings_ = 0;
    uint8_t before_[100] = {};
    uint8_t after_[100] = {};
};
