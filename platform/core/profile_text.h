// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text form of the user profile (platform/core/profile.cpp keeps it in a file):
//
//     vantrel-profile 1
//     Vantrel SETTINGS x01000000020000000200000001000000090000000100000000000000
//     end
//
// Names are written with every byte outside '!'..'~' and '%' itself as %XX; values are hex after an
// 'x'. The closing "end" line tells a complete file from a cut one.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// (application, key) → value.
using ProfileEntries = std::map<std::pair<std::string, std::string>, std::string>;

inline constexpr std::string_view kProfileHeader = "vantrel-profile 1\n";

std::string SerialiseProfile(const ProfileEntries& entries);

// nullopt when the text is not a whole profile: anything unexpected, a cut file, an entry given
// twice or with an empty name.
std::optional<ProfileEntries> ParseProfile(std::string_view text);

}  // namespace platform
