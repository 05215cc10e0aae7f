#pragma once
// The application icon of the desktop: a rounded board tile with large shaded discs, drawn for
// each size of the icon theme, as pixels and as SVG.

#include <cstdint>
#include <string>
#include <vector>

// The sizes of the theme's fixed-size folders ("16x16", ...).
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// size × size pixels 0xAARRGGBB (straight alpha), rows from the top, anti-aliased.
std::vector<uint32_t> AppIconPixels(int size);

// The scalable icon: the largest drawing as SVG.
std::string AppIconSvg();

// The symbolic icon: a one-colour 16 × 16 outline of the small icon, as SVG.
std::string AppIconSymbolicSvg();
