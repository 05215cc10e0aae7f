#pragma once
// Provisional: a single straight scale until the calibration has run.

#include <cstdint>

// From fromEmpties empty squares on (up to the next stage's), a value v stands for
// limit * tanh(v / width) discs.
struct DiscScaleStage {
    int32_t fromEmpties;
    double limit;
    double width;
};

inline constexpr DiscScaleStage kDiscScale[] = {
    {0, 64.0, 640.0},
};
