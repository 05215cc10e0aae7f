// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/bench_positions.h"

#include <string>

#include "tools/line.h"

Position BenchPosition(const char* line)
{
    Position p;
    std::string lastMove;
    // The error text that PlayLine returns is dropped, so line must be playable.
    PlayLine(line, BLACK, p, lastMove);
    return p;
}
