#pragma once
// One thread's share of a Master search: the table that every thread of the search fills, the
// signal that ends its current task, its own node count, and for the thread that leads the
// search the clock it must stop by.
//
// A search is ended by changing the shared signal: every node compares it with the value the
// thread started its task under and unwinds with Abandoned when they differ. The lead thread
// also looks at the clock every few thousand nodes and, past its deadline, changes the signal
// itself. The platform's stop flag is checked too, so a stopped game thread ends at once.

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>

#include "base/stop.h"
#include "engine/transposition.h"

struct Abandoned {};

// The signal's value once the search is over for every thread.
inline constexpr int kSearchOver = -1;

struct MasterThread {
    TranspositionTable& table;
    std::atomic<int>& signal;
    int task;   // the signal's value this thread's task runs under
    int index;  // 0 for the lead
    uint64_t nodes = 0;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

    void Visit()
    {
        ++nodes;
        if (signal.load(std::memory_order_relaxed) != task) [[unlikely]]
            throw Abandoned{};
        CheckStop();
        if (index == 0 && (nodes & 4095) == 0 && std::chrono::steady_clock::now() > deadline) [[unlikely]] {
            signal.store(kSearchOver, std::memory_order_relaxed);
            throw Abandoned{};
        }
    }
};

// Mask helpers shared by the midgame search and the endgame solver.
inline int CountDiscs(uint64_t x) { return std::popcount(x); }
inline int LowestBitOf(uint64_t x) { return std::countr_zero(x); }
