// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding the images of resources/images.cpp at compile time.
//
// The images are kept as text so that a change to a picture shows as a readable diff: a pointer's
// image is one hex digit per pixel into a palette of at most 16 colours, the About picture six hex
// digits (RRGGBB) per pixel. Each row is one string, from the top. A malformed row stops the build,
// because decoding happens during constant initialisation.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace image_text {

constexpr uint32_t HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<uint32_t>(c - 'a' + 10);
    throw std::invalid_argument("not a lower-case hex digit");
}

// One hex digit per pixel, each an index into palette (0xAARRGGBB).
template <int W, int H>
constexpr std::array<uint32_t, W * H> FromPaletteRows(std::span<const uint32_t> palette, const char* const (&rows)[H])
{
    std::array<uint32_t, W * H> pixels{};
    for (int y = 0; y < H; ++y) {
        const std::string_view row = rows[y];
        if (row.size() != static_cast<size_t>(W))
            throw std::invalid_argument("row of the wrong width");
        for (int x = 0; x < W; ++x) {
            const uint32_t index = HexDigit(row[static_cast<size_t>(x)]);
            if (index >= palette.size())
                throw std::invalid_argument("pixel outside the palette");
            pixels[static_cast<size_t>(y) * W + static_cast<size_t>(x)] = palette[index];
        }
    }
    return pixels;
}

// Six hex digits RRGGBB per pixel, all opaque.
template <int W, int H>
constexpr std::array<uint32_t, W * H> FromRgbRows(const char* const (&rows)[H])
{
    std::array<uint32_t, W * H> pixels{};
    for (int y = 0; y < H; ++y) {
        const std::string_view row = rows[y];
        if (row.size() != 6 * static_cast<size_t>(W))
            throw std::invalid_argument("row of the wrong width");
        for (int x = 0; x < W; ++x) {
            uint32_t rgb = 0;
            for (int i = 0; i < 6; ++i)
                rgb = rgb << 4 | HexDigit(row[6 * static_cast<size_t>(x) + static_cast<size_t>(i)]);
            pixels[static_cast<size_t>(y) * W + static_cast<size_t>(x)] = 0xFF000000u | rgb;
        }
    }
    return pixels;
}

}  // namespace image_text
