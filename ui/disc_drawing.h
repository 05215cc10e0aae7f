#pragma once
// A disc on its square, whole or narrowed as it is while it turns over.

#include <cstdint>

#include "platform/pm.h"

// Draws the disc of `cell` (BLACK or WHITE) into the square (xLeft, yBottom)-(xRight, yTop), the
// grid line on its left and bottom included. `widthPermille` below 1000 narrows it about its
// centre, as a disc seen from above while it turns over; its height stays. The disc's smoothed
// rim fades into the presentation space's back colour, which the caller sets to what lies under.
void DrawDisc(HPS hps, const RECTL& square, uint8_t cell, int widthPermille = 1000);
