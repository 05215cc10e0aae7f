// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures from the program's resource templates as Qt images and icons.

#include <QIcon>
#include <QImage>

#include "platform/templates.h"

namespace platform::qt {

// A deep copy: the template's pixels are 0xAARRGGBB rows from the top, as QImage::Format_ARGB32.
QImage ImageFromTemplate(const ImageTemplate& image);

// Every size the pointer holds, so the window system can pick the one it needs.
QIcon IconFromPointer(const PointerTemplate& pointer);

// The pointer's image nearest to `size` pixels square (the smallest one at least that large,
// else the largest); a null image for a pointer without images.
QImage PointerImage(const PointerTemplate& pointer, int size);

}  // namespace platform::qt
