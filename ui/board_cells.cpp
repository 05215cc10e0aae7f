// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_cells.h"

#include <bitset>
#include <cstdio>
#include <mutex>
#include <string>

#include "game/game.h"
#include "platform/translate.h"
#include "rules/notation.h"
#include "ui/board_view.h"

namespace {

// Whole phrases for each content, so that a translation never pieces one together.
std::string CellText(const std::string& square, int content, bool legal, bool last)
{
    // A disc's phrase depends on last and an empty square's on legal. The pattern is looked up for
    // translation only at the end, before the square's name goes in.
    const char* pattern = nullptr;
    if (content == BLACK)
        pattern = last ? TR_NOOP("Board", "%1, black, last move") : TR_NOOP("Board", "%1, black");
    else if (content == WHITE)
        pattern = last ? TR_NOOP("Board", "%1, white, last move") : TR_NOOP("Board", "%1, white");
    else
        pattern = legal ? TR_NOOP("Board", "%1, empty, legal move") : TR_NOOP("Board", "%1, empty");
    return TrArg(Tr("Board", pattern), {square});
}

}  // namespace

// Row 0 is the top row here: square 34 gives row 5 and column 3, which NameCell turns back into 10
// · 3 + 3 + 1 = 34.
void CellOfSquare(int square, LONG* row, LONG* column)
{
    *row = 8 - square / 10;
    *column = square % 10 - 1;
}

void NameCell(CELLNAME* cell)
{
    std::string text;
    // A negative row asks for the board as a whole; its rectangle is left as it was.
    if (cell->row < 0) {
        text = Tr("Board", "Board");
    } else {
        const int square = 10 * (8 - cell->row) + cell->column + 1;
        int content = 0;
        bool legal = false, last = false;
        {
            // The three values are copied under one lock so that they belong to the same position.
            // It is released before the rectangles' lock is taken, so the two are never held
            // together here.
            std::lock_guard lock(g_gameMutex);
            content = g_game.board[square];
            legal = g_humanLegalMoves.test(static_cast<size_t>(square));
            last = g_lastMove.square == square;
        }
        text = CellText(SquareName(square), content, legal, last);
        // The screen keeps row 0 at the bottom.
        std::lock_guard lock(g_squareRectsMutex);
        // Row 5, column 3 is entry 8 · 2 + 3 = 19.
        const SquareRect& r = g_squareRects[8 * (7 - cell->row) + cell->column];
        cell->rect = RECTL{r.xLeft, r.yBottom, r.xRight, r.yTop};
    }
    std::snprintf(cell->name, sizeof cell->name, "%s", text.c_str());
}
