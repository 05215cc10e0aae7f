// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resources as data: menu and dialog templates, pointers (icons) and bitmaps, looked up by id.
//
// The program hands the layer one ResourceTable at start (InstallResources), the way a module
// carries its resources; the layer looks dialogs, menus, pointers and bitmaps up there by number.
// A test of the layer installs its own small table instead.

#include <cstdint>
#include <span>

#include "platform/pm.h"

// One menu item; a submenu lists its items in `items`.
// A menu item's shortcut key: one of the desktop's standard keys, which follow the desktop the
// program runs on, or Text for a fixed key written in MenuItemTemplate::keyText.
enum class MenuKey : uint8_t { None, New, Quit, HelpContents, Undo, Redo, Copy, Paste, Text };

struct MenuItemTemplate {
    USHORT id;         // command id; MIT_END for separators
    const char* text;  // UTF-8, '~' before the mnemonic letter; nullptr for separators
    USHORT style;      // MIS_TEXT, MIS_SUBMENU, MIS_SEPARATOR
    USHORT attribute;  // 0 or MIA_DISABLED
    std::span<const MenuItemTemplate> items;
    MenuKey key = MenuKey::None;    // shown beside the item; pressing it chooses the item
    const char* keyText = nullptr;  // MenuKey::Text: the key in portable text, "H" or "Ctrl+F5"
};

struct MenuTemplate {
    ULONG id;
    std::span<const MenuItemTemplate> items;  // the menu bar
};

// One dialog control. Positions and sizes in dialog units, from the dialog's lower left corner.
struct DlgControlTemplate {
    USHORT id;
    ULONG controlClass;  // WC_STATIC, WC_BUTTON, WC_SPINBUTTON
    ULONG style;         // WS_*, SS_*, BS_*, SPBS_* (WS_VISIBLE included)
    SHORT x, y, cx, cy;
    const char* text;            // UTF-8, '~' before a mnemonic; nullptr for none
    ULONG resource = 0;          // SS_BITMAP: bitmap id; SS_ICON: pointer id
    LONG foreground = -1;        // 0xRRGGBB, or -1 for the default colour
    const char* font = nullptr;  // "points.Face", e.g. "16.Helv"; nullptr for the dialog font
};

struct DlgTemplate {
    ULONG id;
    const char* title;                             // UTF-8
    ULONG style;                                   // frame style: WS_*, FS_DLGBORDER
    ULONG frameFlags;                              // FCF_TITLEBAR, FCF_NOBYTEALIGN, ...
    SHORT x, y, cx, cy;                            // dialog units; x and y are replaced when the dialog is centred
    std::span<const DlgControlTemplate> controls;  // template order is the tab order
};

// One image: width × height pixels, rows from the top, 0xAARRGGBB.
struct ImageTemplate {
    int width;
    int height;
    const uint32_t* pixels;
};

// A pointer (icon) holds the same picture in several sizes; a bitmap holds one.
struct PointerTemplate {
    ULONG id;
    std::span<const ImageTemplate> images;
};

struct BitmapTemplate {
    ULONG id;
    ImageTemplate image;
};

struct ResourceTable {
    std::span<const MenuTemplate> menus;
    std::span<const DlgTemplate> dialogs;
    std::span<const PointerTemplate> pointers;
    std::span<const BitmapTemplate> bitmaps;
};

// Makes table the one that the Find functions search; it must outlive every window. Called once
// at start, before any window or thread exists (a test may call it again between its cases).
// Until then every lookup finds nothing.
void InstallResources(const ResourceTable& table);

const MenuTemplate* FindMenuTemplate(ULONG id);
const DlgTemplate* FindDlgTemplate(ULONG id);
const PointerTemplate* FindPointerTemplate(ULONG id);
const BitmapTemplate* FindBitmapTemplate(ULONG id);
