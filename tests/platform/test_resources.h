// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ids of the platform tests' resources (test_resources.cpp).

#include "platform/templates.h"

// The platform tests' resource table; PlatformTest installs it.
extern const ResourceTable kTestResources;

inline constexpr ULONG kControlsDialog = 100;
inline constexpr ULONG kPlainDialog = 300;

inline constexpr USHORT kGroupA = 101, kRadioA1 = 103, kRadioA2 = 104;
inline constexpr USHORT kGroupB = 102, kRadioB1 = 105, kRadioB2 = 106;
inline constexpr USHORT kCheck = 116, kDisabledCheck = 117;
inline constexpr USHORT kNumberSpin = 115, kNameSpin = 110;
inline constexpr USHORT kTitle = 120, kApply = 111;

// The frame menu (id 10).
inline constexpr USHORT kMenuSub = 11, kMenuPlain = 12, kMenuCheck = 13, kMenuDisabled = 14;
