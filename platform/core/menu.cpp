// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's menu: WinCheckMenuItem, WinIsMenuItemChecked, WinEnableMenuItem, WinIsMenuItemEnabled.
//
// The menu is a record beside the frame's client (FID_MENU) holding every item's attribute; the
// front shows the template's items and reads their attributes from here whenever one changes.

#include "platform/core/core.h"

namespace {

using platform::g_windowsMutex;

// Sets or clears `bit` of the item's attribute; tells the front when it changed.
BOOL SetAttribute(HWND menu, USHORT id, USHORT bit, bool set)
{
    HWND frame = 0;
    {
        std::lock_guard lock(g_windowsMutex);
        platform::Window* window = platform::Lookup(menu);
        if (!window || window->kind != WindowKind::Menu)
            return FALSE;
        const auto item = window->menuItems.find(id);
        if (item == window->menuItems.end())
            return FALSE;
        const USHORT next = set ? static_cast<USHORT>(item->second | bit) : static_cast<USHORT>(item->second & ~bit);
        if (next == item->second)
            return TRUE;
        item->second = next;
        frame = window->parent;
    }
    platform::NotifyFrameChanged(frame);
    return TRUE;
}

bool HasAttribute(HWND menu, USHORT id, USHORT bit)
{
    std::lock_guard lock(g_windowsMutex);
    const platform::Window* window = platform::Lookup(menu);
    if (!window || window->kind != WindowKind::Menu)
        return false;
    const auto item = window->menuItems.find(id);
    return item != window->menuItems.end() && (item->second & bit) != 0;
}

}  // namespace

BOOL WinCheckMenuItem(HWND menu, USHORT id, BOOL check) { return SetAttribute(menu, id, MIA_CHECKED, check != FALSE); }
BOOL WinIsMenuItemChecked(HWND menu, USHORT id) { return HasAttribute(menu, id, MIA_CHECKED) ? TRUE : FALSE; }
BOOL WinEnableMenuItem(HWND menu, USHORT id, BOOL enable)
{
    return SetAttribute(menu, id, MIA_DISABLED, enable == FALSE);
}
BOOL WinIsMenuItemEnabled(HWND menu, USHORT id)
{
    {
        std::lock_guard lock(g_windowsMutex);
        const platform::Window* window = platform::Lookup(menu);
        if (!window || window->kind != WindowKind::Menu || !window->menuItems.count(id))
            return FALSE;
    }
    return HasAttribute(menu, id, MIA_DISABLED) ? FALSE : TRUE;
}

BOOL QueryMenuItem(HWND frame, USHORT id, USHORT* attribute)
{
    const HWND menu = WinWindowFromID(frame, FID_MENU);
    std::lock_guard lock(g_windowsMutex);
    const platform::Window* window = platform::Lookup(menu);
    if (!window)
        return FALSE;
    const auto item = window->menuItems.find(id);
    if (item == window->menuItems.end())
        return FALSE;
    *attribute = item->second;
    return TRUE;
}
