#include "ui/advice_marks.h"

#include <algorithm>

#include "ui/board_text.h"
#include "ui/mark_palette.h"

void DrawValueMark(HPS hps, const RECTL& square, const std::string& text, bool exact)
{
    DrawSquareText(hps, square, text, exact ? kExactValueColour : kValueColour);
}

void DrawHintMark(HPS hps, const RECTL& r)
{
    // A ring a few pixels thick where the disc's rim would be, its edges smoothed into the square.
    const LONG size = r.xRight - r.xLeft;
    const LONG thickness = std::max<LONG>(2, size / 16);
    const POINTL from{r.xLeft + 4, r.yBottom + 4};
    const POINTL to{r.xRight - 4, r.yTop - 4};
    GpiSetColor(hps, kHintColour);
    GpiSetBackMix(hps, BM_LEAVEALONE);
    GpiSetLineWidth(hps, MAKEFIXED(thickness, 0));
    GpiMove(hps, &from);
    GpiBox(hps, DRO_OUTLINE, &to, size, size);  // a circle
    GpiSetLineWidth(hps, LINEWIDTH_NORMAL);
    GpiSetBackMix(hps, BM_OVERPAINT);
}
