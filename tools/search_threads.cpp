#include "tools/search_threads.h"

#include <pthread.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

struct MasterHelper {
    MasterSearch* search;
    int index;
};

void* RunMasterHelper(void* helper)
{
    const auto* h = static_cast<MasterHelper*>(helper);
    h->search->Work(h->index);
    return nullptr;
}

// Starts `count` threads with the game's search stack, each running run(arg[i]).
std::vector<pthread_t> StartThreads(size_t count, void* (*run)(void*), const std::function<void*(size_t)>& arg)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, std::max<size_t>(SEARCH_STACK_SIZE, PTHREAD_STACK_MIN));
    std::vector<pthread_t> threads(count);
    for (size_t i = 0; i < count; ++i) {
        if (pthread_create(&threads[i], &attr, run, arg(i)) != 0) {
            std::perror("vantrel-engine: pthread_create");
            std::exit(1);
        }
    }
    pthread_attr_destroy(&attr);
    return threads;
}

}  // namespace

int ParallelRootSearch(Position& p, int threads)
{
    if (threads <= 1)
        return Search(p, g_searchDepth.load(std::memory_order_relaxed), WinScore[p.sideToMove]);
    RootSplit split(p);
    // No more helpers than moves: the rest would find nothing to take.
    const std::vector<pthread_t> helpers = StartThreads(static_cast<size_t>(std::min(threads, split.MoveCount()) - 1),
                                                        RunWork, [&split](size_t) -> void* { return &split; });
    split.Work();
    for (pthread_t helper : helpers)
        pthread_join(helper, nullptr);
    return split.Result();
}

MasterReport ParallelMasterSearch(const Position& p, double seconds, int threads, TranspositionTable& table,
                                  int maxDepth)
{
    MasterSearch search(p, seconds, table);
    search.LimitDepth(maxDepth);
    std::vector<MasterHelper> helpers;
    for (int i = 1; i < threads; ++i)
        helpers.push_back({&search, i});
    const std::vector<pthread_t> started =
        StartThreads(helpers.size(), RunMasterHelper, [&helpers](size_t i) -> void* { return &helpers[i]; });
    search.Work(0);
    for (pthread_t thread : started)
        pthread_join(thread, nullptr);
    return search.Result();
}
