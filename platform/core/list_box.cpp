// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's list box (FID_MOVELIST): its items and selection as the LM_* messages set them, and
// the click that the front reports (ReportListSelect).

#include <algorithm>
#include <string>

#include "platform/core/core.h"

namespace platform {

MRESULT ListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    MRESULT result = 0;
    bool changed = false;
    HWND frame = 0;
    {
        std::lock_guard lock(g_windowsMutex);
        Window* box = Lookup(hwnd);
        if (!box || box->kind != WindowKind::ListBox)
            return 0;
        frame = box->parent;
        const auto count = static_cast<LONG>(box->items.size());
        const LONG index = LONGFROMMP(mp1);
        const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
        switch (msg) {
        case LM_QUERYITEMCOUNT: result = count; break;
        case LM_INSERTITEM: {
            const LONG at = index < 0 || index > count ? count : index;
            box->items.insert(box->items.begin() + at, text ? text : "");
            if (box->selected >= at)
                ++box->selected;
            result = at;
            changed = true;
            break;
        }
        case LM_SETITEMTEXT:
            if (index >= 0 && index < count && box->items[static_cast<size_t>(index)] != (text ? text : "")) {
                box->items[static_cast<size_t>(index)] = text ? text : "";
                changed = true;
            }
            result = index >= 0 && index < count ? TRUE : FALSE;
            break;
        case LM_SELECTITEM: {
            const LONG selected = index >= 0 && index < count && mp2 != FALSE ? index : LIT_NONE;
            changed = selected != box->selected;
            box->selected = selected;
            result = TRUE;
            break;
        }
        case LM_QUERYSELECTION: result = box->selected; break;
        case LM_DELETEALL:
            changed = count > 0 || box->selected != LIT_NONE;
            box->items.clear();
            box->selected = LIT_NONE;
            result = TRUE;
            break;
        default: break;
        }
    }
    if (changed)
        NotifyFrameChanged(frame);
    return result;
}

}  // namespace platform

void ReportListSelect(HWND listBox, LONG index)
{
    HWND client = 0;
    ULONG id = 0;
    {
        std::lock_guard lock(platform::g_windowsMutex);
        platform::Window* box = platform::Lookup(listBox);
        if (!box || box->kind != WindowKind::ListBox || index < 0 || index >= static_cast<LONG>(box->items.size()))
            return;
        box->selected = index;
        id = box->id;
        if (const platform::Window* frame = platform::Lookup(box->parent))
            client = frame->client;
    }
    if (client)
        WinPostMsg(client, WM_CONTROL, MPFROM2SHORT(static_cast<USHORT>(id), LN_SELECT), static_cast<MPARAM>(listBox));
}
