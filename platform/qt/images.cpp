// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/images.h"

#include <QPixmap>

namespace platform::qt {

QImage ImageFromTemplate(const ImageTemplate& image)
{
    // An image without size or pixels becomes a null QImage.
    if (image.width <= 0 || image.height <= 0 || image.pixels == nullptr)
        return {};
    const QImage view(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
                      image.width * static_cast<qsizetype>(sizeof(uint32_t)), QImage::Format_ARGB32);
    return view.copy();  // the view must not outlive the call
}

QIcon IconFromPointer(const PointerTemplate& pointer)
{
    // Qt skips null pixmaps here, so an empty template image adds nothing to the icon.
    QIcon icon;
    for (const ImageTemplate& image : pointer.images)
        icon.addPixmap(QPixmap::fromImage(ImageFromTemplate(image)));
    return icon;
}

QImage PointerImage(const PointerTemplate& pointer, int size)
{
    const ImageTemplate* best = nullptr;
    for (const ImageTemplate& image : pointer.images) {
        const int side = std::max(image.width, image.height);
        if (best == nullptr) {
            best = &image;
            continue;
        }
        const int bestSide = std::max(best->width, best->height);
        const bool fits = side >= size, bestFits = bestSide >= size;
        // An image that fits beats one that does not; among fitting ones the smaller wins, among
        // the others the larger. With sides 16, 32 and 64, size 24 picks 32 and size 100 picks 64.
        // On a tie the earlier image stays.
        if ((fits && (!bestFits || side < bestSide)) || (!fits && !bestFits && side > bestSide))
            best = &image;
    }
    return best ? ImageFromTemplate(*best) : QImage();
}

}  // namespace platform::qt
