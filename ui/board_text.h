#pragma once
// Text on the board, drawn by the platform layer in the desktop's font (GpiCharStringAt): the
// coordinates round the board and a short string (a move's value) centred on a square. Both take
// a character height that is a share of the square; where that is too small to read, the text is
// left out rather than drawn illegibly.

#include <string>

#include "platform/pm.h"

// Characters smaller than this many pixels cannot be read on the board.
inline constexpr LONG kMinTextHeight = 9;

// Whether a square of this size is large enough for DrawSquareText.
bool SquareTextFits(LONG squareSize);

// The text centred on the square (xLeft, yBottom)-(xRight, yTop) in the colour (0xRRGGBB);
// nothing when the square is too small.
void DrawSquareText(HPS hps, const RECTL& square, const std::string& text, LONG colour);

// Letters a–h centred above and below the columns, digits 1–8 beside the rows, 1 at the top as
// the notation counts them, each in the middle of the margin the geometry leaves (a square's
// width). `board` runs from the lower left corner of the first square to the upper right corner
// of the last one.
void DrawCoordinates(HPS hps, const RECTL& board, LONG squareSize, LONG colour);
