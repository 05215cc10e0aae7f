// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board view: draws g_game into the client window and maps a point back to a square.
//
// Every paint recomputes the geometry from the client's current size: the square size is a tenth
// of the shorter side, so at least one square of margin stays on each side, and the 8 × 8 board is
// centred. Screen row 0 (the bottom) shows board row 1, screen column 0 (the left) board column 1.

#include <chrono>
#include <cstdint>
#include <mutex>

#include "platform/pm.h"

// One screen rectangle, laid out as a RECTL.
struct SquareRect {
    int32_t xLeft;
    int32_t yBottom;
    int32_t xRight;
    int32_t yTop;
};

// The rectangles of the most recent paint, j = 8 · screen row + screen column; all zero before
// the first paint. Paints on the UI thread and on the game thread rewrite it and the hit test
// reads it, so every access holds g_squareRectsMutex.
extern SquareRect g_squareRects[64];
extern std::mutex g_squareRectsMutex;

// The board square drawn in rectangle j: 10 · (r + 1) + (c + 1).
extern const int8_t SquareOfRect[64];

// full = 1: background, board, grid and discs; any other value: discs only, drawn over the old
// picture without erasing anything (a square never becomes empty again during a game), except
// the squares that carried a mark at the last paint, which get their green back first. Either
// paint then draws the marks that the View switches ask for (ui/board_marks.h).
//
// With View → Animation on, a discs-only paint that finds the game's last move played since the
// paint before starts turning its discs over (ui/board_animation.h) and draws the first frame;
// the frames that follow come from TID_ANIMATION's ticks, and any paint draws the frame of its
// moment. A paint that finds the game elsewhere ends a running animation at once. A turning disc
// carries no mark.
void PaintBoard(HWND hwnd, int full);

// Ends a running animation at once, so that the next paint shows the final position: before the
// window's own full paints (a resize, a change of a View switch).
void EndAnimation(HWND hwnd);

// The client's timer while discs turn over, at about the display's rate; none runs otherwise.
inline constexpr ULONG TID_ANIMATION = 10;
// WM_TIMER of TID_ANIMATION, on the window's thread: draws the squares whose look changed, and the
// final position once the last disc is down.
void AnimationTick(HWND hwnd);
// The running animation's frame `elapsed` after its start: draws only the squares whose look
// changed since the frame before. False, drawing nothing, with no animation or after its end.
bool PaintAnimationFrame(HWND hwnd, std::chrono::milliseconds elapsed);
// True until the last disc of the running animation is down; any thread, never waits.
bool BoardAnimating();

// The square (11..88) whose rectangle holds the point strictly inside, or 0: grid lines, the
// board's outer border and the margin belong to no square.
int SquareAtPoint(SHORT x, SHORT y);
