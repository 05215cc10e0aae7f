#pragma once
// How the hint and the moves' values look on the board (see ui/board_marks.h for when).

#include <string>

#include "platform/pm.h"

// A ring where the hinted disc would go, in the empty square (xLeft, yBottom)-(xRight, yTop).
void DrawHintMark(HPS hps, const RECTL& square);

// A move's value (game/advice.h's ValueText) centred in the empty square as text: an exact disc
// difference ("+6") in one colour, an expected one ("≈+6") in another. Nothing when the square is
// too small to read it (SquareTextFits).
void DrawValueMark(HPS hps, const RECTL& square, const std::string& text, bool exact);
