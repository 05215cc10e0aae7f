// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bit helpers for masks of squares and of directions.

#include <bit>
#include <cassert>
#include <concepts>

// The index of the lowest set bit of a non-zero mask, which is cleared: the loop
// `while (mask) { const int i = PopLowestBit(mask); ... }` visits every set bit once, lowest first.
template <std::unsigned_integral Mask>
inline int PopLowestBit(Mask& mask)
{
    assert(mask != 0);
    const int index = std::countr_zero(mask);
    mask &= mask - 1;
    return index;
}
