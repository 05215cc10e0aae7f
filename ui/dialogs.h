// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog procedures: the settings dialog, and the plain ones (About and the three results).

#include <cstdint>

#include "platform/pm.h"

// The named levels in the order of the level spin button; the fourth, Master, has no depth range
// of its own (game/master_level.h).
extern const char* const LevelNames[4];
inline constexpr int kMasterLevelIndex = 3;

// Per level: the depth that choosing it sets, and the depths that are shown as it.
struct LevelDepths {
    int32_t depthSet;
    int32_t lowest;
    int32_t highest;
};
extern const LevelDepths kLevelDepths[3];

// Centres the dialog on its owner (the main frame), title bar and borders included. Nothing keeps
// it on the screen: next to a screen edge the dialog reaches over it.
void CenterDialog(HWND dialog);

// About and the result dialogs: centred when they open, ended by "~Ok" or Escape.
MRESULT PlainDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The settings dialog: shows g_settings and writes it back on OK; Cancel changes nothing.
MRESULT SettingsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Paste game's message that the text is not a legal game: the creation parameter is the line
// that names the first bad move (const char*). Otherwise as PlainDlgProc.
MRESULT BadGameDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
