// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calls carried from any thread to the GUI thread, made there in the order they were posted.
//
// A call is handed over as a value under a mutex of our own and woken by an eventfd that the GUI
// thread's event loop watches; the posting thread never touches it again, and the call is made and
// destroyed on the GUI thread. So no thread ever frees what another has read, and every hand-over
// is ordered by something that ThreadSanitizer sees (Qt's own locks and reference counts are
// invisible to it when Qt is not instrumented).

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

namespace platform::qt {

class CallQueue {
public:
    // On the GUI thread; context lives on it for as long as the queue.
    explicit CallQueue(QObject* context);
    CallQueue(const CallQueue&) = delete;
    CallQueue& operator=(const CallQueue&) = delete;

    // Any thread; never blocks.
    void Post(std::function<void()> call);

private:
    void RunPosted();

    int wakeFd_ = -1;
    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;  // guarded by mutex_
    bool woken_ = false;                       // guarded by mutex_: a wake is on its way
};

}  // namespace platform::qt
