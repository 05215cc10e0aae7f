// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Abandoning a search from another thread.
//
// A thread that may be stopped points t_stopFlag at its own flag when it starts. Every search
// node looks at the flag once (one relaxed load) and, when it is set, throws StopRequested, which
// unwinds the whole search at once; the result of an abandoned search is never seen. Waits of the
// thread layer throw the same exception, so a stopped thread ends at its next check wherever it is.

#include <atomic>

struct StopRequested {};

// Threads that nobody stops (the main thread, tests) keep pointing here; it is never set.
inline constinit std::atomic<bool> g_neverStop{false};
inline constinit thread_local const std::atomic<bool>* t_stopFlag = &g_neverStop;

inline void CheckStop()
{
    if (t_stopFlag->load(std::memory_order_relaxed)) [[unlikely]]
        throw StopRequested{};
}
