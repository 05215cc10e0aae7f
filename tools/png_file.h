// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG files of 8-bit RGBA images, written with nothing but the standard library. The bytes depend
// only on the pixels, so committed images can be compared with freshly drawn ones byte for byte.

#include <cstdint>
#include <string>
#include <vector>

// `pixels`: width × height values 0xAARRGGBB (straight alpha), rows from the top.
std::string EncodePng(int width, int height, const std::vector<uint32_t>& pixels);
