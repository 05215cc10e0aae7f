#include "tools/search_threads.h"

#include <pthread.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/root_split.h"
#include "engine/search.h"

namespace {

constexpr size_t SEARCH_STACK_SIZE = 65536;

void* RunWork(void* split)
{
    static_cast<RootSplit*>(split)->Work();
    return nullptr;
}

}  // namespace

int ParallelRootSearch(Position& p, int threads)
{
    if (threads <= 1)
        return Search(p, g_searchDepth.load(std::memory_order_relaxed), WinScore[p.sideToMove]);
    RootSplit split(p);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, std::max<size_t>(SEARCH_STACK_SIZE, PTHREAD_STACK_MIN));
    std::vector<pthread_t> helpers(threads - 1);
    for (pthread_t& helper : helpers) {
        if (pthread_create(&helper, &attr, RunWork, &split) != 0) {
            std::perror("vantrel-engine: pthread_create");
            std::exit(1);
        }
    }
    pthread_attr_destroy(&attr);
    split.Work();
    for (pthread_t helper : helpers)
        pthread_join(helper, nullptr);
    return split.Result();
}
