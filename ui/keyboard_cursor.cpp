// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard_cursor.h"

#include <algorithm>
#include <mutex>

namespace {

// Keeps the keyboard cursor, copied whole in and out under a mutex, and works out where a key
// moves it.
std::mutex g_cursorMutex;
KeyboardCursor g_cursor;  // guarded by g_cursorMutex

}  // namespace

KeyboardCursor CurrentCursor()
{
    std::lock_guard lock(g_cursorMutex);
    return g_cursor;
}

void SetCursor(const KeyboardCursor& cursor)
{
    std::lock_guard lock(g_cursorMutex);
    g_cursor = cursor;
}

int CursorStep(int square, USHORT virtualKey)
{
    // A square is 10 * row + column: 47 is row 4, column 7.
    int row = square / 10;
    int column = square % 10;
    switch (virtualKey) {
    case VK_UP: ++row; break;
    case VK_DOWN: --row; break;
    case VK_LEFT: --column; break;
    case VK_RIGHT: ++column; break;
    case VK_HOME: column = 1; break;
    case VK_END: column = 8; break;
    case VK_PAGEUP: row = 8; break;
    case VK_PAGEDOWN: row = 1; break;
    default: return 0;
    }
    // At an edge the square stays: Up from 84 makes row 9, clamped to 8, giving 84 again.
    return 10 * std::clamp(row, 1, 8) + std::clamp(column, 1, 8);
}
