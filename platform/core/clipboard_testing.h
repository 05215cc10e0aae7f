// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test hook of the clipboard (platform/core/clipboard.cpp).

#include <string_view>

namespace platform {

// Puts bytes that WinSetClipboardText cannot give (NULs among them) on the layer's own clipboard,
// as a desktop's clipboard may hold them.
void SetLayerClipboardBytes(std::string_view bytes);

}  // namespace platform
