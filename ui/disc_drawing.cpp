#include "ui/disc_drawing.h"

#include <algorithm>

#include "rules/position.h"

namespace {

constexpr int kDiscInset = 4;
constexpr LONG kDiscRounding = 90;  // a circle up to a 90-pixel disc, rounded corners beyond

}  // namespace

void DrawDisc(HPS hps, const RECTL& square, uint8_t cell, int widthPermille)
{
    POINTL from{square.xLeft + kDiscInset, square.yBottom + kDiscInset};
    POINTL to{square.xRight - kDiscInset, square.yTop - kDiscInset};
    LONG hRound = kDiscRounding;
    const LONG whole = to.x - from.x + 1;
    if (widthPermille < 1000 && whole > 2) {
        // At least two pixels, so the disc's edge still shows half way through its turn; the
        // corner ellipse narrows with the disc.
        const LONG width = std::clamp<LONG>((whole * widthPermille + 500) / 1000, 2, whole);
        from.x += (whole - width) / 2;
        to.x = from.x + width - 1;
        hRound = std::max<LONG>(1, kDiscRounding * width / whole);
    }
    GpiMove(hps, &from);
    GpiSetColor(hps, cell == BLACK ? CLR_BLACK : CLR_WHITE);
    GpiBox(hps, DRO_OUTLINEFILL, &to, hRound, kDiscRounding);
}
