// SPDX-License-Identifier: GPL-3.0-or-later
// Clients shown to screen readers as a table of cells: WinSetCellTable, WinCellsChanged,
// WinSetFocusCell. The core keeps the table's size and the focused cell in the window's record;
// the names themselves stay with the program, which answers WM_QUERYCELLNAME when a reader asks.

#include "platform/core/core.h"

using platform::g_windowsMutex;

namespace {

// Runs `change` on the client's record under the lock; FALSE for a window that is not a client.
template <class Change>
BOOL ChangeClient(HWND hwnd, Change change)
{
    std::lock_guard lock(g_windowsMutex);
    platform::Window* window = platform::Lookup(hwnd);
    if (!window || window->kind != WindowKind::Client)
        return FALSE;
    change(*window);
    return TRUE;
}

}  // namespace

BOOL WinSetCellTable(HWND hwnd, LONG rows, LONG columns)
{
    if (rows < 0 || columns < 0)
        return FALSE;
    const BOOL ok = ChangeClient(hwnd, [&](platform::Window& w) {
        w.cellRows = rows;
        w.cellColumns = columns;
        w.focusRow = w.focusColumn = -1;
    });
    if (ok)
        if (Front* front = InstalledFront())
            front->CellsChanged(hwnd);
    return ok;
}

BOOL WinCellsChanged(HWND hwnd)
{
    const BOOL ok = ChangeClient(hwnd, [](platform::Window&) {});
    if (ok)
        if (Front* front = InstalledFront())
            front->CellsChanged(hwnd);
    return ok;
}

BOOL WinSetFocusCell(HWND hwnd, LONG row, LONG column)
{
    bool moved = false;
    const BOOL ok = ChangeClient(hwnd, [&](platform::Window& w) {
        const bool inside = row >= 0 && row < w.cellRows && column >= 0 && column < w.cellColumns;
        const LONG newRow = inside ? row : -1, newColumn = inside ? column : -1;
        moved = newRow != w.focusRow || newColumn != w.focusColumn;
        w.focusRow = newRow;
        w.focusColumn = newColumn;
    });
    if (ok && moved)
        if (Front* front = InstalledFront())
            front->FocusCellChanged(hwnd);
    return ok;
}
