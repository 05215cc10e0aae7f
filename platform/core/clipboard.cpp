// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard: WinSetClipboardText, WinQueryClipboardText.
//
// The front owns the desktop's clipboard, which only its GUI thread may touch; everywhere else
// (tests without a front, other threads) the layer keeps a text of its own.

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/core/clipboard_testing.h"
#include "platform/core/front.h"
#include "platform/pm.h"

namespace {

std::mutex g_clipboardMutex;
std::string g_clipboard;  // guarded by g_clipboardMutex

Front* GuiFront()
{
    Front* front = InstalledFront();
    return front != nullptr && front->IsGuiThread() ? front : nullptr;
}

}  // namespace

BOOL WinSetClipboardText(const char* text)
{
    const std::string value = text ? text : "";
    if (Front* front = GuiFront()) {
        front->SetClipboardText(value);
        return TRUE;
    }
    std::lock_guard lock(g_clipboardMutex);
    g_clipboard = value;
    return TRUE;
}

LONG WinQueryClipboardText(LONG length, char* buffer)
{
    std::string value;
    if (Front* front = GuiFront()) {
        value = front->ClipboardText();
    } else {
        std::lock_guard lock(g_clipboardMutex);
        value = g_clipboard;
    }
    if (length > 0 && buffer != nullptr) {
        const size_t n = std::min(value.size(), static_cast<size_t>(length - 1));
        std::memcpy(buffer, value.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<LONG>(value.size());
}

void platform::SetLayerClipboardBytes(std::string_view bytes)
{
    std::lock_guard lock(g_clipboardMutex);
    g_clipboard = bytes;
}
