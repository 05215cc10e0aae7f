// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the lifetime of the guard, the threads that the calling thread starts run on one core, so
// the computer's search has no helpers and takes as long as it does alone: long enough for a test
// that looks at the window while the computer is still thinking.

#include <sched.h>

class SingleCore {
public:
    SingleCore()
    {
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~SingleCore() { sched_setaffinity(0, sizeof saved_, &saved_); }
    SingleCore(const SingleCore&) = delete;
    SingleCore& operator=(const SingleCore&) = delete;

private:
    cpu_set_t saved_;
};
