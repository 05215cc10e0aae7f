// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's word that the settings could not be saved, kept until a save from the window
// succeeds again. GUI thread only.

#include <string>

#include "platform/pm.h"

// After a save from the window (the settings dialog's OK, a View switch): saved says whether it
// worked; the status line of client is brought up to date when that changes what it says.
void NoteSave(HWND client, bool saved);

// What the status line says first while the last save failed; empty otherwise.
std::string SaveNoteText();
