// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's cursor on the board: a square that the arrow keys move and that Enter or Space
// hands over as a double-click on it would.
//
// It shows only once a key has been used (the first key just shows it, where it last was) and
// hides again on a double-click, so a player who uses the mouse never sees it. Screen directions
// follow the board view: board row 1 is at the bottom, column 1 at the left.

#include "platform/pm.h"

struct KeyboardCursor {
    int square = 44;  // 11..88; a centre square until a key or a double-click moves it
    bool visible = false;

    friend bool operator==(const KeyboardCursor&, const KeyboardCursor&) = default;
};

// The cursor now; painting reads it on any thread, the main window's keys change it.
KeyboardCursor CurrentCursor();
void SetCursor(const KeyboardCursor& cursor);

// Where a key moves the cursor from `square`: the arrows one square, Home and End to the row's
// first and last column, Page Up and Page Down to the top and bottom row, never off the board.
// 0 for a key that does not move it.
int CursorStep(int square, USHORT virtualKey);
