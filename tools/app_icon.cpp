// The application icon (see app_icon.h).
//
// One drawing, a list of rectangles and circles in pixel units, is made for each size and then
// either rasterised or written as SVG. On the frame icon's full 8 × 8 board the discs are a few
// pixels wide below 128 pixels, too few for a round shape and lost in an application grid, so the
// smaller sizes show fewer cells of the same board (the centre 4 × 4, or the 2 × 2 with the four
// discs alone), which keeps a disc 6 to 24 pixels wide from 16 to 256. Lines and cells sit on
// whole pixels, so only the discs' edges are blended.

#include "tools/app_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace {

// The frame icon's colours.
constexpr uint32_t kBoard = 0xFF008000;
constexpr uint32_t kLine = 0xFF808000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kShadow = 0x66000000;  // translucent, so that it darkens any background

struct Shape {
    enum Kind { Rect, Circle } kind;
    double x, y, w, h;  // Rect: corner and size. Circle: centre, and the radius in w.
    uint32_t colour;
};

struct Layout {
    int size, cells, line, shadow;
};

// Cells are whole pixels wide: size = cells · cell + (cells − 1) · line + shadow.
constexpr Layout kLayouts[] = {
    {16, 2, 1, 1}, {22, 2, 1, 1}, {24, 2, 1, 1},  {32, 4, 1, 1},
    {48, 4, 1, 1}, {64, 4, 1, 1}, {128, 8, 2, 2}, {256, 8, 4, 4},
};

std::vector<Shape> Drawing(int size)
{
    const Layout* layout = nullptr;
    for (const Layout& l : kLayouts)
        if (l.size == size)
            layout = &l;
    if (!layout)
        throw std::invalid_argument("no icon layout for this size");
    const int n = layout->cells, line = layout->line, shadow = layout->shadow;
    const int board = size - shadow;
    const int cell = (board - (n - 1) * line) / n;
    if (n * cell + (n - 1) * line != board)
        throw std::logic_error("icon layout leaves cells of fractional width");

    std::vector<Shape> shapes;
    shapes.push_back({Shape::Rect, double(shadow), double(shadow), double(board), double(board), kShadow});
    shapes.push_back({Shape::Rect, 0, 0, double(board), double(board), kBoard});
    for (int i = 1; i < n; ++i) {
        const double at = i * cell + (i - 1) * line;
        shapes.push_back({Shape::Rect, at, 0, double(line), double(board), kLine});
        shapes.push_back({Shape::Rect, 0, at, double(board), double(line), kLine});
    }
    // White on the diagonal from the top left, as a game starts.
    const double radius = 0.42 * cell;
    for (int row = n / 2 - 1; row <= n / 2; ++row)
        for (int column = n / 2 - 1; column <= n / 2; ++column) {
            const double cx = column * (cell + line) + cell / 2.0;
            const double cy = row * (cell + line) + cell / 2.0;
            shapes.push_back({Shape::Circle, cx, cy, radius, 0, row == column ? kWhite : kBlack});
        }
    return shapes;
}

bool Covers(const Shape& s, double px, double py)
{
    if (s.kind == Shape::Rect)
        return px >= s.x && px < s.x + s.w && py >= s.y && py < s.y + s.h;
    const double dx = px - s.x, dy = py - s.y;
    return dx * dx + dy * dy < s.w * s.w;
}

// Straight-alpha `top` over premultiplied `under` (channels 0..1).
void Over(double under[4], uint32_t top)
{
    const double a = (top >> 24) / 255.0;
    const double c[3] = {(top >> 16 & 0xFF) / 255.0, (top >> 8 & 0xFF) / 255.0, (top & 0xFF) / 255.0};
    for (int k = 0; k < 3; ++k)
        under[k] = c[k] * a + under[k] * (1 - a);
    under[3] = a + under[3] * (1 - a);
}

std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

// The pieces one after another (kinder to the compiler's warnings than chains of +).
std::string Cat(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (const std::string_view piece : pieces)
        text.append(piece);
    return text;
}

std::string Colour(uint32_t argb)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%06x", argb & 0xFFFFFF);
    return buffer;
}

}  // namespace

std::vector<uint32_t> AppIconPixels(int size)
{
    const std::vector<Shape> shapes = Drawing(size);
    constexpr int kSamples = 8;  // per axis
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    const double px = x + (i + 0.5) / kSamples, py = y + (j + 0.5) / kSamples;
                    double sample[4] = {0, 0, 0, 0};
                    for (const Shape& shape : shapes)
                        if (Covers(shape, px, py))
                            Over(sample, shape.colour);
                    for (int k = 0; k < 4; ++k)
                        sum[k] += sample[k];
                }
            const double alpha = sum[3] / (kSamples * kSamples);
            const auto channel = [](double v) {
                return static_cast<uint32_t>(std::clamp(std::lround(v * 255), 0L, 255L));
            };
            uint32_t pixel = channel(alpha) << 24;
            if (alpha > 0)
                pixel |= channel(sum[0] / sum[3]) << 16 | channel(sum[1] / sum[3]) << 8 | channel(sum[2] / sum[3]);
            pixels.push_back(pixel);
        }
    return pixels;
}

std::string AppIconSvg()
{
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : Drawing(256)) {
        const uint32_t alpha = s.colour >> 24;
        const std::string paint = Cat({" fill=\"", Colour(s.colour), "\"",
                                       alpha == 0xFF ? "" : Cat({" fill-opacity=\"", Number(alpha / 255.0), "\""})});
        if (s.kind == Shape::Rect)
            svg += Cat({"  <rect x=\"", Number(s.x), "\" y=\"", Number(s.y), "\" width=\"", Number(s.w), "\" height=\"",
                        Number(s.h), "\"", paint, "/>\n"});
        else
            svg += Cat(
                {"  <circle cx=\"", Number(s.x), "\" cy=\"", Number(s.y), "\" r=\"", Number(s.w), "\"", paint, "/>\n"});
    }
    return svg + "</svg>\n";
}

std::string AppIconSymbolicSvg()
{
    // The 2 × 2 board of the smallest icon in outline: a frame with the centre lines, the black
    // discs filled and the white ones as rings, all in the one colour that the desktop recolours.
    const auto circle = [](double cx, double cy, double r) {
        const std::string radius = Cat({Number(r), " ", Number(r), " 0 1 0 "});
        return Cat(
            {"M", Number(cx - r), " ", Number(cy), "a", radius, Number(2 * r), " 0a", radius, Number(-2 * r), " 0z"});
    };
    const double near = 4.75, far = 11.25, outer = 2.25, inner = 1.25;
    std::string frame = "M1 1h14v14h-14z";  // the frame, with the four cells cut out of it
    for (const char* cell : {" M2 2", " M8.5 2", " M2 8.5", " M8.5 8.5"})
        frame += Cat({cell, "v5.5h5.5v-5.5z"});
    const std::string rings = Cat({circle(near, near, outer), " ", circle(near, near, inner), " ",
                                   circle(far, far, outer), " ", circle(far, far, inner)});
    const std::string discs = Cat({circle(far, near, outer), " ", circle(near, far, outer)});
    return Cat(
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the document is one literal over three lines
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
         "  <path fill=\"#2e3436\" fill-rule=\"evenodd\" d=\"",
         frame, " ", rings, "\"/>\n  <path fill=\"#2e3436\" d=\"", discs, "\"/>\n</svg>\n"});
}
