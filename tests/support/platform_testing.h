// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving the layer from tests, without a front.
//
// Every simulated input goes through the same Report* path that the front uses, so it is posted
// to the queue of the thread that owns the window and takes effect when that thread's message
// loop (or a modal dialog's loop) dispatches it.

#include <chrono>

#include "platform/core/front.h"
#include "platform/pm.h"

namespace platform::testing {

// What HWND_DESKTOP and dialog units measure when no front is installed (default 1024 × 768 and
// 1.5 × 2.0 pixels per dialog unit, a 6 × 16 font).
void SetScreenSize(LONG cx, LONG cy);
void SetDialogUnit(double dx, double dy);
// What a window manager would add around a dialog's client area when no front is installed
// (default 0 × 0).
void SetDialogDecoration(LONG cx, LONG cy);

// The dialog open on the given thread (the innermost one), or built from the given template;
// NULLHANDLE when there is none. WaitForDialog waits up to the timeout for one to open.
HWND DialogOnThread(TID thread);
HWND FindDialog(ULONG templateId);
HWND WaitForDialog(ULONG templateId, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The state of a window or of a dialog's control (FALSE when it does not exist).
BOOL ControlInfo(HWND dialog, ULONG id, WindowInfo* info);

// Input, as the user would give it.
void Click(HWND dialog, ULONG id);             // push button, radio button, check box
void Spin(HWND dialog, ULONG id, LONG delta);  // a spin button's arrow, +1 up, -1 down
void PressEscape(HWND dialog);
void ChooseMenu(HWND frame, USHORT command);
void Close(HWND frame);
void DoubleClick(HWND client, LONG x, LONG y);                    // PM client coordinates
void ButtonDown(HWND client, LONG x, LONG y);                     // PM client coordinates
void PressKey(HWND client, USHORT virtualKey, USHORT flags = 0);  // a VK_* key with KC_* modifiers
// The user resizes the frame; without a front the client takes the frame's whole size.
void ResizeFrame(HWND frame, LONG cx, LONG cy);

// A pixel of the client's backing image at PM coordinates, 0xRRGGBB; 0xFFFFFFFF outside. On a
// scaled image, the lower left device pixel of that client pixel.
uint32_t Pixel(HWND client, LONG x, LONG y);
// A device pixel of the backing image (clientPixels false), counted from the lower left.
uint32_t DevicePixel(HWND client, LONG x, LONG y, bool clientPixels = false);
// The client's image takes this many device pixels per client pixel, as on a scaled screen.
void SetDevicePixelRatio(HWND client, double ratio);

// Dispatches the messages now in the calling thread's queue, and a timer that is due, without
// waiting; returns how many.
// WM_QUIT is left in the queue.
int DispatchPending();
// Drops every message now in the calling thread's queue (WM_QUIT included).
void DiscardMessages();

}  // namespace platform::testing
