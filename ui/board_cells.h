// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as a screen reader reads it: a table of 8 rows and 8 columns laid out as on the screen
// (row 0 at the top, which the notation calls row 1; column 0 at the left, column a), each cell
// named by its square and what is on it: "d5, black", "e6, empty, legal move".

#include "platform/pm.h"

// Answers WM_QUERYCELLNAME from the position on screen; the table itself is the "Board".
void NameCell(CELLNAME* cell);

// The table's cell that shows a square (11..88), and back.
void CellOfSquare(int square, LONG* row, LONG* column);
