// Drawing: WinGetPS, WinReleasePS, WinFillRect, GpiMove, GpiBox, GpiSetColor.
//
// A presentation space draws into its client's backing image, locking the image for each
// primitive, so any thread may draw while the front copies the image to the screen. Coordinates
// are PM's: pixel (x, y) counts from the lower left, so it is image row cy - 1 - y.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/core.h"

namespace {

struct PresentationSpace {
    HWND hwnd = 0;
    std::shared_ptr<platform::BackingImage> image;
    POINTL position{0, 0};
    LONG color = CLR_DEFAULT;
};

std::mutex g_spacesMutex;
// Never destroyed: threads may still draw while the process exits.
auto& g_spaces = *new std::unordered_map<HPS, std::shared_ptr<PresentationSpace>>;  // guarded by g_spacesMutex
HPS g_nextSpace = 1;                                                                // guarded by g_spacesMutex

std::shared_ptr<PresentationSpace> FindSpace(HPS hps)
{
    std::lock_guard lock(g_spacesMutex);
    const auto it = g_spaces.find(hps);
    return it == g_spaces.end() ? nullptr : it->second;
}

// The colour indexes as 0xRRGGBB.
uint32_t Rgb(LONG color)
{
    switch (color) {
    case CLR_DEFAULT:
    case CLR_BLACK:
    case CLR_NEUTRAL: return 0x000000;
    case CLR_WHITE:
    case CLR_BACKGROUND: return 0xFFFFFF;
    case CLR_BLUE: return 0x0000FF;
    case CLR_RED: return 0xFF0000;
    case CLR_PINK: return 0xFF00FF;
    case CLR_GREEN: return 0x00FF00;
    case CLR_CYAN: return 0x00FFFF;
    case CLR_YELLOW: return 0xFFFF00;
    case CLR_DARKGRAY: return 0x808080;
    case CLR_DARKBLUE: return 0x000080;
    case CLR_DARKRED: return 0x800000;
    case CLR_DARKPINK: return 0x800080;
    case CLR_DARKGREEN: return 0x008000;
    case CLR_DARKCYAN: return 0x008080;
    case CLR_BROWN: return 0x808000;
    case CLR_PALEGRAY: return 0xCCCCCC;
    default: return 0x000000;
    }
}

// Sets the pixels x0..x1 (inclusive) of PM row y, clipped to the image. Caller holds the lock.
void Span(platform::BackingImage& image, LONG x0, LONG x1, LONG y, uint32_t argb)
{
    if (y < 0 || y >= image.cy)
        return;
    x0 = std::max<LONG>(x0, 0);
    x1 = std::min<LONG>(x1, image.cx - 1);
    if (x0 > x1)
        return;
    uint32_t* row = image.pixels.data() + static_cast<size_t>(image.cy - 1 - y) * static_cast<size_t>(image.cx);
    std::fill(row + x0, row + x1 + 1, argb);
}

// The rows of a box with rounded corners: for row y (yBottom..yTop), the first and last pixel
// inside. The corner ellipse has the full axes hRound × vRound, limited to the box; a pixel is
// inside when its centre lies within the ellipse that passes through the box's edge pixels.
struct RoundedBox {
    LONG xLeft, yBottom, xRight, yTop;
    double a, b;  // semi-axes of the corner ellipse, in pixels between pixel centres

    RoundedBox(LONG x0, LONG y0, LONG x1, LONG y1, LONG hRound, LONG vRound)
        : xLeft(std::min(x0, x1)), yBottom(std::min(y0, y1)), xRight(std::max(x0, x1)), yTop(std::max(y0, y1))
    {
        a = std::clamp<LONG>(hRound, 0, xRight - xLeft) / 2.0;
        b = std::clamp<LONG>(vRound, 0, yTop - yBottom) / 2.0;
        if (a <= 0 || b <= 0)
            a = b = 0;
    }

    // How far the row's span is drawn in from the box's left and right edges.
    LONG Inset(LONG y) const
    {
        if (a == 0)
            return 0;
        const double centreLow = yBottom + b;
        const double centreHigh = yTop - b;
        double dy = 0;
        if (y < centreLow)
            dy = centreLow - y;
        else if (y > centreHigh)
            dy = y - centreHigh;
        else
            return 0;
        const double t = 1.0 - (dy / b) * (dy / b);
        const double dx = t <= 0 ? 0 : a * std::sqrt(t);
        // Pixels whose centre is within a hair of the ellipse count as inside, so that the extreme
        // rows and columns of a circle keep their single pixel.
        return static_cast<LONG>(std::ceil(a - dx - 1e-9));
    }
};

}  // namespace

HPS WinGetPS(HWND hwnd)
{
    auto space = std::make_shared<PresentationSpace>();
    space->hwnd = hwnd;
    {
        std::lock_guard lock(platform::g_windowsMutex);
        const platform::Window* window = platform::Lookup(hwnd);
        if (!window || !window->image)
            return NULLHANDLE;
        space->image = window->image;
    }
    std::lock_guard lock(g_spacesMutex);
    const HPS hps = g_nextSpace++;
    g_spaces.emplace(hps, std::move(space));
    return hps;
}

BOOL WinReleasePS(HPS hps)
{
    std::shared_ptr<PresentationSpace> space;
    {
        std::lock_guard lock(g_spacesMutex);
        const auto it = g_spaces.find(hps);
        if (it == g_spaces.end())
            return FALSE;
        space = std::move(it->second);
        g_spaces.erase(it);
    }
    bool inFront = false;
    {
        std::lock_guard lock(platform::g_windowsMutex);
        if (const platform::Window* window = platform::Lookup(space->hwnd))
            inFront = window->inFront;
    }
    if (inFront)
        if (Front* front = InstalledFront())
            front->Update(space->hwnd);
    return TRUE;
}

BOOL WinFillRect(HPS hps, const RECTL* rect, LONG color)
{
    const auto space = FindSpace(hps);
    if (!space)
        return FALSE;
    const uint32_t argb = 0xFF000000 | Rgb(color);
    std::lock_guard lock(space->image->mutex);
    for (LONG y = rect->yBottom; y < rect->yTop; ++y)
        Span(*space->image, rect->xLeft, rect->xRight - 1, y, argb);
    return TRUE;
}

BOOL GpiMove(HPS hps, const POINTL* point)
{
    const auto space = FindSpace(hps);
    if (!space)
        return FALSE;
    space->position = *point;  // a presentation space is used by one thread at a time
    return TRUE;
}

BOOL GpiSetColor(HPS hps, LONG color)
{
    const auto space = FindSpace(hps);
    if (!space)
        return FALSE;
    space->color = color;
    return TRUE;
}

LONG GpiBox(HPS hps, LONG control, const POINTL* corner, LONG hRound, LONG vRound)
{
    const auto space = FindSpace(hps);
    if (!space)
        return 0;
    const RoundedBox box(space->position.x, space->position.y, corner->x, corner->y, hRound, vRound);
    const uint32_t argb = 0xFF000000 | Rgb(space->color);
    platform::BackingImage& image = *space->image;
    std::lock_guard lock(image.mutex);
    for (LONG y = box.yBottom; y <= box.yTop; ++y) {
        const LONG inset = box.Inset(y);
        const LONG x0 = box.xLeft + inset;
        const LONG x1 = box.xRight - inset;
        if (control != DRO_OUTLINE) {
            Span(image, x0, x1, y, argb);
            continue;
        }
        // The outline: the pixels of this row that have no inside neighbour above or below.
        if (y == box.yBottom || y == box.yTop) {
            Span(image, x0, x1, y, argb);
            continue;
        }
        const LONG below = box.Inset(y - 1);
        const LONG above = box.Inset(y + 1);
        const LONG inner = std::max(below, above);  // neighbours span [xLeft + inner, xRight - inner]
        Span(image, x0, std::max(x0, box.xLeft + inner - 1), y, argb);
        Span(image, std::min(x1, box.xRight - inner + 1), x1, y, argb);
    }
    return 1;
}
