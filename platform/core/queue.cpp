// SPDX-License-Identifier: GPL-3.0-or-later
// Anchor blocks and message queues: WinInitialize, WinCreateMsgQueue, WinGetMsg, WinPostMsg,
// WinDispatchMsg, WinSendMsg.
//
// Each thread that calls WinCreateMsgQueue gets a queue of its own; a window's messages go to
// the queue of the thread that created it. Waiting for a message goes through WaitOrStop, so a
// thread blocked in its message loop still ends when it is stopped. The GUI thread's queue is
// served by the front's event loop instead: posting to it wakes that loop.

#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/core/core.h"
#include "platform/core/thread_stop.h"

namespace {

std::atomic<HMQ> g_nextQueueHandle{1};

// The queue lives as long as the thread holds it or windows refer to it; when the thread ends,
// the queue is marked dead so that posting to its windows fails instead of piling up.
struct ThreadQueue {
    std::shared_ptr<platform::MsgQueue> queue;
    ~ThreadQueue() { platform::EndThreadQueue(); }
};
thread_local ThreadQueue t_queue;

}  // namespace

namespace platform {

std::shared_ptr<MsgQueue> CurrentQueue() { return t_queue.queue; }

void EndThreadQueue()
{
    const std::shared_ptr<MsgQueue> queue = std::move(t_queue.queue);
    if (!queue)
        return;
    std::lock_guard lock(queue->mutex);
    queue->alive = false;
    queue->messages.clear();
    queue->timers.clear();
}

BOOL PostToQueue(MsgQueue& queue, const QMSG& msg)
{
    {
        std::lock_guard lock(queue.mutex);
        if (!queue.alive)
            return FALSE;
        queue.messages.push_back(msg);
    }
    queue.changed.notify_all();
    if (queue.gui)
        if (Front* front = InstalledFront())
            front->WakeGuiThread();
    return TRUE;
}

namespace {

// A due timer becomes WM_TIMER when no message waits, as on the desktop platform: timers never
// pile up, and a busy queue delays them. Caller holds queue.mutex. Returns the time of the next
// timer when none is due, or nothing when there are none.
std::optional<std::chrono::steady_clock::time_point> TakeDueTimer(MsgQueue& queue, QMSG* msg, bool* taken)
{
    *taken = false;
    if (queue.timers.empty())
        return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    auto next = queue.timers.begin();
    for (auto it = queue.timers.begin(); it != queue.timers.end(); ++it)
        if (it->due < next->due)
            next = it;
    if (next->due <= now) {
        *msg = QMSG{next->hwnd, WM_TIMER, MPFROMLONG(static_cast<LONG>(next->id)), 0};
        next->due = now + next->interval;
        *taken = true;
    }
    return next->due;
}

}  // namespace

bool TakeDueTimerMessage(MsgQueue& queue, QMSG* msg)
{
    std::lock_guard lock(queue.mutex);
    bool taken = false;
    TakeDueTimer(queue, msg, &taken);
    return taken;
}

void TakeMessage(MsgQueue& queue, QMSG* msg)
{
    Front* front = queue.gui ? InstalledFront() : nullptr;
    std::unique_lock lock(queue.mutex);
    while (queue.messages.empty()) {
        bool timer = false;
        const auto next = TakeDueTimer(queue, msg, &timer);
        if (timer)
            return;
        if (front) {
            LONG timeout = -1;
            if (next) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(*next - std::chrono::steady_clock::now());
                timeout = static_cast<LONG>(std::max<int64_t>(0, left.count()));
            }
            lock.unlock();
            front->WaitOnGuiThread(timeout);
            lock.lock();
        } else if (next) {
            WaitForOrStop(queue.changed, lock, *next - std::chrono::steady_clock::now(),
                          [&] { return !queue.messages.empty(); });
        } else {
            WaitOrStop(queue.changed, lock, [&] { return !queue.messages.empty() || !queue.timers.empty(); });
        }
    }
    *msg = queue.messages.front();
    queue.messages.pop_front();
    lock.unlock();

    if (msg->msg == WM_PAINT) {
        // The next size change may ask for a paint again.
        std::lock_guard windowsLock(g_windowsMutex);
        if (Window* window = Lookup(msg->hwnd))
            window->paintPending = false;
    }
}

}  // namespace platform

HAB WinInitialize(ULONG /*options*/)
{
    // An anchor block only names the thread; every thread may have one.
    return static_cast<HAB>(platform::CurrentThreadId());
}

BOOL WinTerminate(HAB /*hab*/) { return TRUE; }

HMQ WinCreateMsgQueue(HAB /*hab*/, LONG /*cmsg*/)
{
    if (t_queue.queue)
        return t_queue.queue->handle;
    auto queue = std::make_shared<platform::MsgQueue>();
    queue->handle = g_nextQueueHandle.fetch_add(1);
    if (Front* front = InstalledFront())
        queue->gui = front->IsGuiThread();
    t_queue.queue = queue;
    return queue->handle;
}

BOOL WinDestroyMsgQueue(HMQ hmq)
{
    if (!t_queue.queue || t_queue.queue->handle != hmq)
        return FALSE;
    platform::EndThreadQueue();
    return TRUE;
}

BOOL WinGetMsg(HAB /*hab*/, QMSG* qmsg, HWND /*filter*/, ULONG /*first*/, ULONG /*last*/)
{
    const std::shared_ptr<platform::MsgQueue> queue = platform::CurrentQueue();
    if (!queue) {
        *qmsg = QMSG{0, WM_QUIT, 0, 0};
        return FALSE;
    }
    platform::TakeMessage(*queue, qmsg);
    return qmsg->msg == WM_QUIT ? FALSE : TRUE;
}

MRESULT WinDispatchMsg(HAB /*hab*/, const QMSG* qmsg)
{
    return platform::CallWindowProc(qmsg->hwnd, qmsg->msg, qmsg->mp1, qmsg->mp2);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    std::shared_ptr<platform::MsgQueue> queue;
    if (hwnd == NULLHANDLE) {
        queue = platform::CurrentQueue();
    } else {
        std::lock_guard lock(platform::g_windowsMutex);
        platform::Window* window = platform::Lookup(hwnd);
        if (!window)
            return FALSE;
        if (msg == WM_PAINT) {
            if (window->paintPending)
                return TRUE;  // one paint in the queue redraws everything
            window->paintPending = true;
        }
        queue = window->queue;
    }
    if (!queue)
        return FALSE;
    return platform::PostToQueue(*queue, QMSG{hwnd, msg, mp1, mp2});
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return platform::CallWindowProc(hwnd, msg, mp1, mp2);
}

namespace {

std::shared_ptr<platform::MsgQueue> QueueOf(HWND hwnd)
{
    std::lock_guard lock(platform::g_windowsMutex);
    const platform::Window* window = platform::Lookup(hwnd);
    return window ? window->queue : nullptr;
}

}  // namespace

ULONG WinStartTimer(HAB /*hab*/, HWND hwnd, ULONG id, ULONG milliseconds)
{
    const std::shared_ptr<platform::MsgQueue> queue = QueueOf(hwnd);
    if (!queue)
        return 0;
    const std::chrono::milliseconds interval(std::max<ULONG>(milliseconds, 1));
    {
        std::lock_guard lock(queue->mutex);
        if (!queue->alive)
            return 0;
        std::erase_if(queue->timers, [&](const platform::Timer& t) { return t.hwnd == hwnd && t.id == id; });
        queue->timers.push_back({hwnd, id, interval, std::chrono::steady_clock::now() + interval});
    }
    // A thread waiting without a timer must now wait with one.
    queue->changed.notify_all();
    if (queue->gui)
        if (Front* front = InstalledFront())
            front->WakeGuiThread();
    return id;
}

BOOL WinStopTimer(HAB /*hab*/, HWND hwnd, ULONG id)
{
    const std::shared_ptr<platform::MsgQueue> queue = QueueOf(hwnd);
    if (!queue)
        return FALSE;
    std::lock_guard lock(queue->mutex);
    return std::erase_if(queue->timers, [&](const platform::Timer& t) { return t.hwnd == hwnd && t.id == id; }) > 0
               ? TRUE
               : FALSE;
}
