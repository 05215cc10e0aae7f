#pragma once
// The hint's mark and the moves' values, drawn by the board view over the empty squares.

#include <cstdint>

#include "platform/pm.h"
#include "ui/board_view.h"

// rects: the squares' rectangles by screen row and column (see board_view.h); board: the cells
// as painted. Draws nothing when there is no advice.
void PaintAdviceMarks(HPS hps, const SquareRect* rects, const uint8_t* board);

// The text of a value as it is drawn: "+6" for a final disc difference, "12" for a score.
void ValueText(int32_t value, bool exact, char* text, int size);
