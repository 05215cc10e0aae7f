// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers on the engine tool's command line.

#include <string_view>

// Whole decimal number in [low, high], or false.
bool ParseInt(std::string_view text, int low, int high, int& value);

// A number of seconds above 0 and at most 3600, such as "1" or "0.25"; or false.
bool ParseSeconds(std::string_view text, double& seconds);
