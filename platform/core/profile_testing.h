// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test hook of the profile (platform/core/profile.cpp).

namespace platform {

// hook, when not null, runs in the middle of writing the new profile file, after half of it has
// been written and before it replaces the old one; a test uses it to kill the process there.
void SetProfileMidWriteHook(void (*hook)());

}  // namespace platform
