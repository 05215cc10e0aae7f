#pragma once
// How the hint and the moves' values look on the board (see ui/board_marks.h for when).

#include <cstdint>
#include <string>

#include "platform/pm.h"

// A ring where the hinted disc would go, in the empty square (xLeft, yBottom)-(xRight, yTop).
void DrawHintMark(HPS hps, const RECTL& square);

// The text of a value centred in the empty square: a final disc difference in one colour, a
// search's score in another. Nothing when the square is too small to read it (SquareTextFits).
void DrawValueMark(HPS hps, const RECTL& square, const std::string& text, bool exact);

// The text of a value as it is shown: a final disc difference with its sign ("+6"), a score
// without ("12", "-3").
std::string ValueText(int32_t value, bool exact);
