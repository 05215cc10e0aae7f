#include "ui/advice_marks.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr LONG kHintColour = CLR_PINK;  // apart from the keyboard cursor's yellow
constexpr LONG kValueColour = CLR_PALEGRAY;
constexpr LONG kExactValueColour = CLR_CYAN;

void FillBox(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1)
{
    const POINTL from{x0, y0};
    const POINTL to{x1, y1};
    GpiMove(hps, &from);
    GpiBox(hps, DRO_FILL, &to, 0, 0);
}

// Segments of a seven-segment figure, one bit each: top, upper right, lower right, bottom,
// lower left, upper left, middle.
enum : unsigned {
    kTop = 1,
    kUpperRight = 2,
    kLowerRight = 4,
    kBottom = 8,
    kLowerLeft = 16,
    kUpperLeft = 32,
    kMiddle = 64
};

constexpr unsigned kDigitSegments[10] = {
    kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft,
    kUpperRight | kLowerRight,
    kTop | kUpperRight | kMiddle | kLowerLeft | kBottom,
    kTop | kUpperRight | kMiddle | kLowerRight | kBottom,
    kUpperLeft | kMiddle | kUpperRight | kLowerRight,
    kTop | kUpperLeft | kMiddle | kLowerRight | kBottom,
    kTop | kUpperLeft | kMiddle | kLowerLeft | kLowerRight | kBottom,
    kTop | kUpperRight | kLowerRight,
    kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft | kMiddle,
    kTop | kUpperLeft | kUpperRight | kMiddle | kLowerRight | kBottom,
};

// One character (a digit, '+', '-' or '~') in the box from (x, y), w wide and h high, strokes t thick.
void DrawCharacter(HPS hps, char c, LONG x, LONG y, LONG w, LONG h, LONG t)
{
    const LONG mid = y + (h - t) / 2;
    if (c == '~') {  // two bars, as an equals sign
        FillBox(hps, x, mid - t, x + w - 1, mid - 1);
        FillBox(hps, x, mid + t, x + w - 1, mid + 2 * t - 1);
        return;
    }
    if (c == '+' || c == '-') {
        FillBox(hps, x, mid, x + w - 1, mid + t - 1);
        if (c == '+')
            FillBox(hps, x + (w - t) / 2, y + h / 4, x + (w - t) / 2 + t - 1, y + h - h / 4 - 1);
        return;
    }
    if (c < '0' || c > '9')
        return;
    const unsigned segments = kDigitSegments[c - '0'];
    const LONG right = x + w - 1;
    const LONG top = y + h - 1;
    if (segments & kTop)
        FillBox(hps, x, top - t + 1, right, top);
    if (segments & kMiddle)
        FillBox(hps, x, mid, right, mid + t - 1);
    if (segments & kBottom)
        FillBox(hps, x, y, right, y + t - 1);
    if (segments & kUpperLeft)
        FillBox(hps, x, mid, x + t - 1, top);
    if (segments & kUpperRight)
        FillBox(hps, right - t + 1, mid, right, top);
    if (segments & kLowerLeft)
        FillBox(hps, x, y, x + t - 1, mid + t - 1);
    if (segments & kLowerRight)
        FillBox(hps, right - t + 1, y, right, mid + t - 1);
}

// The text centred in the square, as large as fits a little inside it.
void DrawText(HPS hps, const RECTL& r, const char* text)
{
    const LONG size = r.xRight - r.xLeft;
    const LONG n = static_cast<LONG>(std::strlen(text));
    LONG h = size * 2 / 5;
    LONG w = h / 2;
    LONG gap = std::max<LONG>(1, w / 4);
    const LONG room = size * 4 / 5;
    if (n * w + (n - 1) * gap > room) {
        w = std::max<LONG>(2, (room - (n - 1) * gap) / n);
        h = 2 * w;
        gap = std::max<LONG>(1, w / 4);
    }
    if (h < 5)
        return;  // too small to read
    const LONG t = std::max<LONG>(1, h / 9);
    const LONG width = n * w + (n - 1) * gap;
    LONG x = r.xLeft + (size - width) / 2;
    const LONG y = r.yBottom + (size - h) / 2;
    for (LONG i = 0; i < n; ++i, x += w + gap)
        DrawCharacter(hps, text[i], x, y, w, h, t);
}

}  // namespace

void DrawValueMark(HPS hps, const RECTL& square, const std::string& text, bool exact)
{
    // The figures know one character beyond ASCII: "≈", drawn as '~'.
    std::string figures = text;
    if (const size_t at = figures.find("\u2248"); at != std::string::npos)
        figures.replace(at, std::strlen("\u2248"), 1, '~');
    GpiSetColor(hps, exact ? kExactValueColour : kValueColour);
    DrawText(hps, square, figures.c_str());
}

void DrawHintMark(HPS hps, const RECTL& r)
{
    // A ring a few pixels thick, just inside where the disc would go.
    const LONG size = r.xRight - r.xLeft;
    const LONG thickness = std::max<LONG>(2, size / 16);
    GpiSetColor(hps, kHintColour);
    for (LONG k = 0; k < thickness; ++k) {
        const LONG inset = 4 + k;
        const POINTL from{r.xLeft + inset, r.yBottom + inset};
        const POINTL to{r.xRight - inset, r.yTop - inset};
        const LONG round = std::max<LONG>(0, size - 2 * inset);
        GpiMove(hps, &from);
        GpiBox(hps, DRO_OUTLINE, &to, round, round);
    }
}
