#include "ui/board_view.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "game/game.h"
#include "game/view_options.h"
#include "rules/position.h"
#include "ui/board_marks.h"
#include "ui/keyboard_cursor.h"

SquareRect g_squareRects[64] = {};
std::mutex g_squareRectsMutex;

// clang-format off
const int8_t SquareOfRect[64] = {
    11, 12, 13, 14, 15, 16, 17, 18,
    21, 22, 23, 24, 25, 26, 27, 28,
    31, 32, 33, 34, 35, 36, 37, 38,
    41, 42, 43, 44, 45, 46, 47, 48,
    51, 52, 53, 54, 55, 56, 57, 58,
    61, 62, 63, 64, 65, 66, 67, 68,
    71, 72, 73, 74, 75, 76, 77, 78,
    81, 82, 83, 84, 85, 86, 87, 88,
};
// clang-format on

namespace {

// Whole paints are serialised. Without this, a full paint on the UI thread that copied the board
// just before a move could erase the disc that the game thread's discs-only paint had just drawn
// for that move, and leave the board wrong until the next move.
std::mutex g_paintMutex;
// The squares that carried a mark after the last paint; guarded by g_paintMutex.
std::bitset<100> g_markedSquares;

constexpr int kDiscInset = 4;
constexpr LONG kDiscRounding = 90;  // a circle up to a 90-pixel disc, rounded corners beyond

}  // namespace

void PaintBoard(HWND hwnd, int full)
{
    std::lock_guard paintLock(g_paintMutex);
    const HPS hps = WinGetPS(hwnd);

    RECTL client{};
    WinQueryWindowRect(hwnd, &client);
    const auto width = static_cast<uint32_t>(client.xRight - client.xLeft);
    const auto height = static_cast<uint32_t>(client.yTop - client.yBottom);
    const uint32_t s = std::min(width, height) / 10;
    // W / 2 ≥ 5s, so the corner is never negative.
    const auto x0 = static_cast<int32_t>(width / 2 - 4 * s);
    const auto y0 = static_cast<int32_t>(height / 2 - 4 * s);
    const auto size = static_cast<int32_t>(s);

    SquareRect rects[64];
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            rects[8 * r + c] = {x0 + c * size, y0 + r * size, x0 + (c + 1) * size, y0 + (r + 1) * size};
    {
        std::lock_guard lock(g_squareRectsMutex);
        std::copy(std::begin(rects), std::end(rects), g_squareRects);
    }

    uint8_t board[100];
    MarkSources sources;
    {
        std::lock_guard lock(g_gameMutex);
        std::copy(std::begin(g_game.board), std::end(g_game.board), board);
        sources.lastMove = g_lastMove;
        sources.humanLegalMoves = g_humanLegalMoves;
    }
    if (const KeyboardCursor cursor = CurrentCursor(); cursor.visible)
        sources.cursor = cursor.square;
    sources.advice = CurrentAdvice();
    const std::vector<BoardMark> marks = CollectMarks(sources, CurrentViewOptions());

    if (full == 1) {
        WinFillRect(hps, &client, CLR_DARKGRAY);
        const RECTL boardRect{rects[0].xLeft, rects[0].yBottom, rects[63].xRight, rects[63].yTop};
        WinFillRect(hps, &boardRect, CLR_DARKGREEN);
        // The outlines use the presentation space's default colour. Shared edges are drawn twice
        // in the same place, so the grid is single lines; the right and top ones lie one pixel
        // outside the green fill, which excludes its right and top edges.
        for (const SquareRect& rect : rects) {
            const POINTL from{rect.xLeft, rect.yBottom};
            const POINTL to{rect.xRight, rect.yTop};
            GpiMove(hps, &from);
            GpiBox(hps, DRO_OUTLINE, &to, 0, 0);
        }
    }

    if (full != 1) {
        // Marks of the last paint that may no longer apply: their squares get their plain green
        // inside back (the grid is left alone), and the disc pass below redraws their discs.
        for (int j = 0; j < 64; ++j)
            if (g_markedSquares.test(static_cast<size_t>(SquareOfRect[j]))) {
                const RECTL inside{rects[j].xLeft + 1, rects[j].yBottom + 1, rects[j].xRight, rects[j].yTop};
                WinFillRect(hps, &inside, CLR_DARKGREEN);
            }
    }
    g_markedSquares.reset();

    // A disc's smoothed rim fades into the board: drawn again over itself, or over a disc of
    // the other colour, it comes out the same.
    GpiSetBackColor(hps, CLR_DARKGREEN);
    for (int j = 0; j < 64; ++j) {
        const uint8_t cell = board[SquareOfRect[j]];
        if (cell != BLACK && cell != WHITE)
            continue;  // never erase: a discs-only paint draws over the old picture
        const POINTL from{rects[j].xLeft + kDiscInset, rects[j].yBottom + kDiscInset};
        const POINTL to{rects[j].xRight - kDiscInset, rects[j].yTop - kDiscInset};
        GpiMove(hps, &from);
        GpiSetColor(hps, cell == BLACK ? CLR_BLACK : CLR_WHITE);
        GpiBox(hps, DRO_OUTLINEFILL, &to, kDiscRounding, kDiscRounding);
    }

    for (const BoardMark& mark : marks) {
        for (int j = 0; j < 64; ++j)
            if (SquareOfRect[j] == mark.square) {
                const RECTL square{rects[j].xLeft, rects[j].yBottom, rects[j].xRight, rects[j].yTop};
                DrawMark(hps, square, mark, board[mark.square]);
            }
        g_markedSquares.set(static_cast<size_t>(mark.square));
    }

    GpiSetColor(hps, CLR_DEFAULT);
    GpiSetBackColor(hps, CLR_BACKGROUND);
    WinReleasePS(hps);
    // What a screen reader reads of the board changes with what is drawn.
    WinCellsChanged(hwnd);
}

int SquareAtPoint(SHORT x, SHORT y)
{
    std::lock_guard lock(g_squareRectsMutex);
    for (int j = 0; j < 64; ++j) {
        const SquareRect& r = g_squareRects[j];
        if (r.xLeft < x && x < r.xRight && r.yBottom < y && y < r.yTop)
            return SquareOfRect[j];
    }
    return 0;
}
