// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the profile's text (platform/core/profile_text.h), as a damaged or edited
// file may hold it. Beyond not crashing: whatever parses writes back as text that parses to the
// same entries and writes back unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/profile_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = platform::ParseProfile(text);
    if (!entries)
        return 0;
    const std::string written = platform::SerialiseProfile(*entries);
    const auto again = platform::ParseProfile(written);
    if (!again || *again != *entries || platform::SerialiseProfile(*again) != written)
        std::abort();
    return 0;
}
