// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Move menu's commands: taking moves back and playing them again, a hint, and the game as
// text on the clipboard. All run on the UI thread.

#include "platform/pm.h"

// Undo, Redo, Hint, Copy game, Paste game; false for any other command.
bool MoveMenuCommand(HWND client, USHORT command);

// Enables the items that would do something now; disabled items' keys do nothing either.
void UpdateMoveMenu(HWND client);

// Whether each command would do something now.
bool CanUndo();
bool CanRedo();
bool CanHint();
