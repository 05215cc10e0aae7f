// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/call_queue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform::qt {

CallQueue::CallQueue(QObject* context)
{
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        std::perror("vantrel: eventfd");
        std::exit(EXIT_FAILURE);
    }
    auto* notifier = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [this] { RunPosted(); });
}

void CallQueue::Post(std::function<void()> call)
{
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        wake = !woken_;
        woken_ = true;
    }
    if (wake) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);  // full only when woken anyway
    }
}

void CallQueue::RunPosted()
{
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t taken = read(wakeFd_, &count, sizeof count);
    // One at a time, so that a call that runs a nested event loop keeps the order of the rest.
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard lock(mutex_);
            if (calls_.empty()) {
                woken_ = false;
                return;
            }
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        call();
    }
}

}  // namespace platform::qt
