// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many cores the process may run on: its CPU affinity, which a container, `taskset` or a
// batch system may set below the machine's count. At least 1.

#include <sched.h>

inline int UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    const int count = CPU_COUNT(&set);
    return count > 0 ? count : 1;
}
