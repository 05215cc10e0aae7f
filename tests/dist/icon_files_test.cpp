// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG files of the icon set as another decoder reads them: Qt's reader must give back
// exactly the pixels that were encoded, for the committed icons and for images that exercise the
// encoder's long runs, far matches and incompressible rows.

#include <gtest/gtest.h>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/app_icon.h"
#include "tools/png_file.h"

namespace {

// A fully transparent pixel has no colour worth comparing: Qt's reader may drop it.
std::vector<uint32_t> Visible(std::vector<uint32_t> pixels)
{
    for (uint32_t& p : pixels)
        if ((p >> 24) == 0)
            p = 0;
    return pixels;
}

std::vector<uint32_t> Decoded(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            pixels.push_back(argb.pixel(x, y));
    return Visible(pixels);
}

uint32_t Noise(int x, int y)
{
    const uint32_t h = (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u) * 2654435761u;
    return h ^ (h >> 13);
}

QImage Read(const std::string& bytes)
{
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG");
    return image;
}

TEST(IconFilesTest, QtReadsBackWhatTheEncoderWrites)
{
    const struct {
        const char* name;
        int width, height;
        uint32_t (*pixel)(int x, int y);
    } cases[] = {
        // One colour: matches of the longest length, chained over rows.
        {"flat 300 x 3", 300, 3, [](int, int) { return 0xFF008000u; }},
        // No repeats worth a match: every byte a literal, all 256 values.
        {"noise 37 x 23", 37, 23, Noise},
        // Noise rows that come back only 7 rows later: every match is 7 rows (5607 bytes) away.
        {"far rows 200 x 40", 200, 40, [](int x, int y) { return Noise(x, y % 7); }},
        {"empty 1 x 1", 1, 1, [](int, int) { return 0u; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                pixels.push_back(c.pixel(x, y));
        const QImage image = Read(EncodePng(c.width, c.height, pixels));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_EQ(Decoded(image), Visible(pixels));
    }
}

TEST(IconFilesTest, EveryCommittedIconIsTheDrawingOfItsSize)
{
    for (const int size : kAppIconSizes) {
        SCOPED_TRACE(size);
        const std::string file = std::string(VANTREL_SOURCE_DIR) + "/dist/icons/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/org.vantrel.Vantrel.png";
        const QImage image(QString::fromStdString(file));
        ASSERT_FALSE(image.isNull()) << file;
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(Decoded(image), Visible(AppIconPixels(size)));
    }
}

}  // namespace
