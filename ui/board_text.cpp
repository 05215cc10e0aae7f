#include "ui/board_text.h"

namespace {

// Four characters of the widest kind a value has ("≈+64") fit inside a square at this height.
LONG SquareTextHeight(LONG squareSize) { return squareSize * 5 / 16; }
LONG CoordinateHeight(LONG squareSize) { return squareSize * 3 / 8; }

void TextAt(HPS hps, LONG x, LONG y, LONG height, const std::string& text)
{
    const SIZEF box{0, MAKEFIXED(height, 0)};
    GpiSetCharBox(hps, &box);
    GpiSetTextAlignment(hps, TA_CENTER, TA_HALF);
    const POINTL at{x, y};
    GpiCharStringAt(hps, &at, static_cast<LONG>(text.size()), text.data());
}

}  // namespace

bool SquareTextFits(LONG squareSize) { return SquareTextHeight(squareSize) >= kMinTextHeight; }

void DrawSquareText(HPS hps, const RECTL& square, const std::string& text, LONG colour)
{
    const LONG size = square.xRight - square.xLeft;
    if (!SquareTextFits(size))
        return;
    GpiSetColor(hps, colour);
    // The point is a pixel edge: the middle of the square, between its grid lines.
    TextAt(hps, (square.xLeft + 1 + square.xRight) / 2, (square.yBottom + 1 + square.yTop) / 2, SquareTextHeight(size),
           text);
}

void DrawCoordinates(HPS hps, const RECTL& board, LONG squareSize, LONG colour)
{
    const LONG height = CoordinateHeight(squareSize);
    if (height < kMinTextHeight)
        return;
    GpiSetColor(hps, colour);
    const LONG half = squareSize / 2;
    for (int i = 0; i < 8; ++i) {
        const LONG middle = board.xLeft + i * squareSize + half;
        const std::string letter(1, static_cast<char>('a' + i));
        TextAt(hps, middle, board.yTop + half, height, letter);
        TextAt(hps, middle, board.yBottom - half, height, letter);
    }
    // Screen row 0 is the bottom one; the notation counts rows from the top.
    for (int row = 0; row < 8; ++row) {
        const LONG middle = board.yBottom + row * squareSize + half;
        const std::string digit(1, static_cast<char>('8' - row));
        TextAt(hps, board.xLeft - half, middle, height, digit);
        TextAt(hps, board.xRight + half, middle, height, digit);
    }
}
