// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/arguments.h"

#include <charconv>
#include <system_error>

bool ParseInt(std::string_view text, int low, int high, int& value)
{
    if (text.empty() || text.size() > 6)
        return false;
    int v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
        v = 10 * v + (ch - '0');
    }
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

bool ParseSeconds(std::string_view text, double& seconds)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0) || value > 3600)
        return false;
    seconds = value;
    return true;
}
