// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame's menu bar from a menu template.

#include <QString>
#include <functional>
#include <unordered_map>

#include "platform/templates.h"

class QAction;
class QMenuBar;

namespace platform::qt {

// "~Game" → "&Game": the tilde marks the mnemonic; a literal '&' is doubled so Qt shows it.
QString MnemonicText(const char* utf8);
// The text without its tilde, for widgets that have no mnemonic of their own.
QString PlainText(const char* utf8);

// Fills `bar` with the template's items: submenus, separators, MIA_DISABLED items disabled,
// MIS_CHECKABLE items with a check box, a run of MIS_RADIO items as one exclusive group.
// `command` is called with the item's id when the user chooses an enabled item. Returns the actions by id (submenus
// included).
std::unordered_map<USHORT, QAction*> BuildMenuBar(QMenuBar* bar, const MenuTemplate& menu,
                                                  const std::function<void(USHORT)>& command);

// Shows an item's attribute (MIA_CHECKED, MIA_DISABLED) on its action.
void ApplyMenuAttribute(QAction* action, USHORT attribute);

}  // namespace platform::qt
