#pragma once
// The program's resource table: its menu bar, dialogs, pointers and bitmap, which the start-up
// code hands to the platform layer (InstallResources).

#include "platform/templates.h"

extern const ResourceTable kModuleResources;

// The help text's section on the settings, the one the settings dialog's Help button opens at:
// its paragraph number, counted from 0 (paragraphs are separated by a blank line).
inline constexpr int kHelpSettingsParagraph = 2;
