#pragma once
// The program's resource table: its menu bar, dialogs, pointers and bitmap, which the start-up
// code hands to the platform layer (InstallResources).

#include "platform/templates.h"

extern const ResourceTable kModuleResources;
