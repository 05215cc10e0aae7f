// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the layer from tests: tests/support/platform_testing.h.

#include "tests/support/platform_testing.h"

#include <thread>

#include "platform/core/core.h"

namespace platform::testing {

void SetScreenSize(LONG cx, LONG cy) { SetDefaultScreenSize(cx, cy); }
void SetDialogUnit(double dx, double dy) { SetDefaultDialogUnit(dx, dy); }
void SetDialogDecoration(LONG cx, LONG cy) { SetDefaultDialogDecoration(cx, cy); }

namespace {

// The newest open dialog that matches, once all its controls exist: a dialog is registered before
// its controls are built, and input given to a control that does not exist yet would be lost.
template <class Pred>
HWND NewestDialog(Pred matches)
{
    // The snapshot is taken before the lock, so a window in it may be gone by the time the loop
    // runs; the Lookup test drops such an entry.
    const auto all = AllWindows();
    std::lock_guard lock(g_windowsMutex);
    // Walking backwards meets the latest entry first, so with nested dialogs the innermost match
    // wins.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->kind == WindowKind::Dialog && (*it)->built && !(*it)->dismissed && Lookup((*it)->hwnd) &&
            matches(**it))
            return (*it)->hwnd;
    return NULLHANDLE;
}

}  // namespace

HWND DialogOnThread(TID thread)
{
    return NewestDialog([&](const Window& w) { return w.thread == thread; });
}

HWND FindDialog(ULONG templateId)
{
    return NewestDialog([&](const Window& w) { return w.templateId == templateId; });
}

// Polls about once a millisecond. It looks before it checks the deadline, so a zero timeout still
// gets one look. It sleeps without dispatching messages, so the dialog has to be opened by a
// thread other than the caller's.
HWND WaitForDialog(ULONG templateId, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const HWND dialog = FindDialog(templateId))
            return dialog;
        if (std::chrono::steady_clock::now() >= deadline)
            return NULLHANDLE;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

BOOL ControlInfo(HWND dialog, ULONG id, WindowInfo* info) { return QueryWindowInfo(WinWindowFromID(dialog, id), info); }

// A click is reported as a delta of 0, on the same path that Spin uses with its step.
void Click(HWND dialog, ULONG id) { ReportControlInput(WinWindowFromID(dialog, id), 0); }
void Spin(HWND dialog, ULONG id, LONG delta) { ReportControlInput(WinWindowFromID(dialog, id), delta); }
void PressEscape(HWND dialog) { ReportEscape(dialog); }
void ChooseMenu(HWND frame, USHORT command) { ReportCommand(frame, command); }
void Close(HWND frame) { ReportClose(frame); }
void DoubleClick(HWND client, LONG x, LONG y) { ReportDoubleClick(client, x, y); }
void ButtonDown(HWND client, LONG x, LONG y) { ReportButtonDown(client, x, y); }
void PressKey(HWND client, USHORT virtualKey, USHORT flags)
{
    // Only the space bar carries a character: VK_SPACE with no flags gives KC_VIRTUALKEY | KC_CHAR
    // and ' ', while another key gives KC_VIRTUALKEY alone and 0.
    const USHORT character = virtualKey == VK_SPACE ? ' ' : 0;
    ReportChar(client, static_cast<USHORT>(flags | KC_VIRTUALKEY | (character ? KC_CHAR : 0)), character, virtualKey);
}

// The frame keeps its position, and cx and cy are its outer size. The client gets what the
// decoration leaves: 400 × 300 with a 10 × 30 decoration reports a client of 390 × 270.
void ResizeFrame(HWND frame, LONG cx, LONG cy)
{
    SWP swp{};
    WinQueryWindowPos(frame, &swp);
    LONG decorationCx = 0, decorationCy = 0;
    {
        std::lock_guard lock(g_windowsMutex);
        if (const Window* window = Lookup(frame)) {
            decorationCx = window->decorationCx;
            decorationCy = window->decorationCy;
        }
    }
    ReportFramePos(frame, swp.x, swp.y, cx, cy, cx - decorationCx, cy - decorationCy);
}

uint32_t Pixel(HWND client, LONG x, LONG y) { return DevicePixel(client, x, y, true); }

uint32_t DevicePixel(HWND client, LONG x, LONG y, bool clientPixels)
{
    // The shared pointer keeps the image alive once the window lock is released, so the two
    // mutexes are not held together.
    std::shared_ptr<BackingImage> image;
    {
        std::lock_guard lock(g_windowsMutex);
        if (const Window* window = Lookup(client))
            image = window->image;
    }
    if (!image)
        return 0xFFFFFFFF;
    std::lock_guard lock(image->mutex);
    // Scaling comes before the range check because the image's cx and cy count device pixels.
    if (clientPixels) {
        x = image->Device(x);
        y = image->Device(y);
    }
    if (x < 0 || y < 0 || x >= image->cx || y >= image->cy)
        return 0xFFFFFFFF;
    // Rows are stored from the top, while y counts from the bottom: with cy = 400, y = 0 reads row
    // 399. The mask keeps a white pixel, 0xFFFFFF, distinct from the 0xFFFFFFFF returned for a
    // point outside.
    return image->pixels[static_cast<size_t>(image->cy - 1 - y) * static_cast<size_t>(image->cx) +
                         static_cast<size_t>(x)] &
           0xFFFFFF;
}

void SetDevicePixelRatio(HWND client, double ratio) { ReportDevicePixelRatio(client, ratio); }

// The queue is examined afresh on each round, so messages that a handler posts to this thread are
// dispatched in the same call. A handler that keeps posting would keep the loop running.
int DispatchPending()
{
    const std::shared_ptr<MsgQueue> queue = CurrentQueue();
    if (!queue)
        return 0;
    int count = 0;
    for (;;) {
        bool empty = false;
        {
            // The lock covers only the look at the queue and is released before dispatching, so a
            // handler can post to this queue.
            std::lock_guard lock(queue->mutex);
            if (!queue->messages.empty() && queue->messages.front().msg == WM_QUIT)
                return count;
            empty = queue->messages.empty();
        }
        QMSG msg{};
        if (empty) {
            // A due timer is pending too, as the message loop would see it; one tick per call.
            if (TakeDueTimerMessage(*queue, &msg))
                WinDispatchMsg(0, &msg);
            // msg starts zeroed, so without a due timer the comparison fails and nothing is added.
            return count + (msg.msg == WM_TIMER ? 1 : 0);
        }
        TakeMessage(*queue, &msg);  // does not wait: the message is there
        WinDispatchMsg(0, &msg);
        ++count;
    }
}

}  // namespace platform::testing

void platform::testing::DiscardMessages()
{
    if (const std::shared_ptr<MsgQueue> queue = CurrentQueue()) {
        std::lock_guard lock(queue->mutex);
        queue->messages.clear();
    }
    // Unlike the queue, which is the calling thread's own, the paint flags are reset on the
    // windows of other threads too, even if the caller has no queue.
    const auto all = AllWindows();
    std::lock_guard lock(g_windowsMutex);
    for (const auto& window : all)
        window->paintPending = false;
}
