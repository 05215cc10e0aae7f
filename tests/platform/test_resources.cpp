// SPDX-License-Identifier: GPL-3.0-or-later
// The resources of the platform tests: a small dialog with every kind of control, a plain one,
// and a frame menu.

#include "tests/platform/test_resources.h"

namespace {

// Builds the resources as constant tables from the inside out: the control and item arrays come
// first, the dialog and menu templates refer to them, and kTestResources gathers the templates at
// the end. Tests reach the entries through the ids in the header.
constexpr ULONG kFrameStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER;
constexpr ULONG kFrameFlags = FCF_TITLEBAR | FCF_NOBYTEALIGN;

// The order matters, as a group runs from one WS_GROUP to the next. Group A's tab stop sits on its
// box and Group B's on its first radio button. No WS_GROUP follows Group B until kTitle, so the
// check boxes and spin buttons are in its run too.
constexpr DlgControlTemplate kControls[] = {
    {kGroupA, WC_STATIC, WS_VISIBLE | SS_GROUPBOX | WS_GROUP | WS_TABSTOP, 8, 87, 90, 34, "Group ~A"},
    {kRadioA1, WC_BUTTON, WS_VISIBLE | BS_AUTORADIOBUTTON, 15, 101, 59, 10, "A one"},
    {kRadioA2, WC_BUTTON, WS_VISIBLE | BS_AUTORADIOBUTTON, 15, 91, 59, 10, "A two"},
    {kGroupB, WC_STATIC, WS_VISIBLE | SS_GROUPBOX | WS_GROUP, 8, 47, 90, 34, "Group B"},
    {kRadioB1, WC_BUTTON, WS_VISIBLE | BS_AUTORADIOBUTTON | WS_TABSTOP, 15, 61, 47, 10, "B one"},
    {kRadioB2, WC_BUTTON, WS_VISIBLE | BS_AUTORADIOBUTTON, 15, 51, 59, 10, "B two"},
    {kCheck, WC_BUTTON, WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 127, 50, 124, 10, "Check"},
    {kDisabledCheck, WC_BUTTON, WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED, 127, 35, 96, 10, "Off"},
    {kNumberSpin, WC_SPINBUTTON, WS_VISIBLE | SPBS_MASTER | SPBS_READONLY | WS_TABSTOP, 244, 81, 33, 12, nullptr},
    {kNameSpin, WC_SPINBUTTON, WS_VISIBLE | SPBS_MASTER | SPBS_READONLY | WS_TABSTOP, 193, 98, 84, 12, nullptr},
    {kTitle, WC_STATIC, WS_VISIBLE | SS_TEXT | WS_GROUP, 34, 20, 110, 18, "Title", 0, 0xFF0000, "16.Helv"},
    {DID_OK, WC_BUTTON, WS_VISIBLE | BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP, 131, 8, 40, 14, "~Ok"},
    {DID_CANCEL, WC_BUTTON, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 187, 8, 40, 14, "~Cancel"},
    {kApply, WC_BUTTON, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 243, 8, 40, 14, "~Apply"},
};

// Unlike in the other dialog, Ok is not marked BS_DEFAULT here.
constexpr DlgControlTemplate kPlainControls[] = {
    {DID_OK, WC_BUTTON, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 81, 4, 40, 14, "~Ok"},
    {301, WC_STATIC, WS_VISIBLE | SS_TEXT | WS_GROUP, 18, 32, 164, 8, "Plain text."},
};

// Each size must hold its controls: in the first, Apply ends at 243 + 40 = 283 of 301 and Group
// A's box at 87 + 34 = 121 of 131.
constexpr DlgTemplate kDialogs[] = {
    {kControlsDialog, "Controls", kFrameStyle, kFrameFlags, 0, 0, 301, 131, kControls},
    {kPlainDialog, "Plain", kFrameStyle, kFrameFlags, 10, 20, 202, 84, kPlainControls},
};

// The menu of a frame made with FCF_MENU and id 10: a check item and a disabled item.
constexpr MenuItemTemplate kMenuItems[] = {
    {kMenuPlain, "~Plain", MIS_TEXT, 0, {}},
    {kMenuCheck, "~Check", MIS_TEXT | MIS_CHECKABLE, MIA_CHECKED, {}},
    {kMenuDisabled, "~Disabled", MIS_TEXT, MIA_DISABLED, {}},
};
constexpr MenuItemTemplate kMenuBar[] = {{kMenuSub, "~Menu", MIS_TEXT | MIS_SUBMENU, 0, kMenuItems}};
constexpr MenuTemplate kMenus[] = {{10, kMenuBar}};

}  // namespace

const ResourceTable kTestResources{kMenus, kDialogs, {}, {}};
