// Writes the frame icon (pointer 10, the 32 × 32 image) as a PNG file for the desktop's icon theme.
// Usage: export_icon FILE.png

#include <QImage>

#include <cstdio>

#include "resources/images.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_icon FILE.png\n");
        return 2;
    }
    QImage image(kIconSmall, kIconSmall, QImage::Format_ARGB32);
    for (int y = 0; y < kIconSmall; ++y)
        for (int x = 0; x < kIconSmall; ++x)
            image.setPixel(x, y, g_boardIcon32[static_cast<size_t>(y * kIconSmall + x)]);
    return image.save(argv[1], "PNG") ? 0 : 1;
}
