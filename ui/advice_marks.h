#pragma once
// How the hint and the moves' values look on the board (see ui/board_marks.h for when).

#include <cstdint>

#include "platform/pm.h"

// A ring where the hinted disc would go, in the empty square (xLeft, yBottom)-(xRight, yTop).
void DrawHintMark(HPS hps, const RECTL& square);

// The value centred in the empty square, in figures drawn from boxes: a final disc difference in
// one colour and with its sign ("+6"), a score of the search in another ("12").
void DrawValueMark(HPS hps, const RECTL& square, int32_t value, bool exact);

// The text of a value as DrawValueMark draws it.
void ValueText(int32_t value, bool exact, char* text, int size);
