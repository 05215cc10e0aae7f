// SPDX-License-Identifier: GPL-3.0-or-later
// Threads: stack size, ids, and stopping that is complete wherever the thread waits.

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <functional>
#include <string>

#include "base/stop.h"
#include "platform/core/thread_stop.h"
#include "platform/pm.h"
#include "tests/platform/test_resources.h"
#include "tests/support/platform_testing.h"

namespace {

// Starts threads through the layer and checks what remains once they end, exit or are killed.
// Bodies report through atomics, which are static where the body is a captureless lambda passed as
// a plain function pointer. The kill tests first wait until the thread is at work, then kill it
// and check that it did nothing more and is no longer counted.
constexpr ULONG kStack = 65536;

// Starts body on a layer thread; body runs with its own anchor block and queue.
TID Start(std::function<void()>* body)
{
    // A captureless lambda converts to a function pointer, so the body travels as an integer
    // argument. It is not copied: the caller's std::function must outlive the thread.
    const PFNTHREAD entry = [](uintptr_t arg) {
        const HAB hab = WinInitialize(0);
        WinCreateMsgQueue(hab, 0);
        (*reinterpret_cast<std::function<void()>*>(arg))();
    };
    TID tid = 0;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(DosCreateThread(&tid, entry, reinterpret_cast<uintptr_t>(body), 0, kStack), NO_ERROR);
    return tid;
}

void WaitUntil(const std::atomic<bool>& flag)
{
    // There is no timeout: the flag must be set by a thread that is already started.
    while (!flag.load())
        DosSleep(1);
}

// About 48 KiB of frames on the thread's stack.
int Recurse(int depth)
{
    // volatile keeps the compiler from dropping the array, so each level really takes its 512
    // bytes.
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    frame[511] = 1;
    if (depth == 0)
        return frame[511];
    // Adding after the call keeps the frame in use until the deeper levels return. Each level adds
    // 1, so Recurse(80) runs 81 levels, returns 81 and takes 81 * 512 = 41472 bytes in arrays
    // alone.
    return Recurse(depth - 1) + frame[511];
}

TEST(Threads, RunOnTheStackSizeAskedForAndRecurseDeeplyOnIt)
{
    static std::atomic<size_t> s_stackSize{0};
    static std::atomic<int> s_result{0};
    const PFNTHREAD body = [](uintptr_t) {
        pthread_attr_t attr;
        // Reads the attributes of the running thread, not the defaults; they may hold allocated
        // memory, hence the destroy below.
        pthread_getattr_np(pthread_self(), &attr);
        size_t size = 0;
        pthread_attr_getstacksize(&attr, &size);
        pthread_attr_destroy(&attr);
        s_stackSize = size;
        s_result = Recurse(80);
    };
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(&tid, body, 0, 0, kStack), NO_ERROR);
    EXPECT_NE(tid, 0u);
    DosWaitThread(&tid, DCWW_WAIT);
    EXPECT_EQ(s_result.load(), 81);
    // The system may round a stack up, so the size is bounded from both sides: at least 65536
    // bytes, and below 262144 where no sanitizer is at work.
    EXPECT_GE(s_stackSize.load(), kStack);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)  // sanitizers enlarge small stacks
    EXPECT_LT(s_stackSize.load(), 4 * kStack) << "the thread got a default stack, not the one asked for";
#endif
}

TEST(Threads, KillOfABusyThreadReturnsAfterItsLastStep)
{
    static std::atomic<long> s_steps{0};
    static std::atomic<bool> s_after{false};
    // A static keeps its value when the test is repeated in one process; without the reset the
    // wait for 1000 steps would end before the new thread had run.
    s_steps = 0;
    const PFNTHREAD busy = [](uintptr_t) {
        for (;;) {
            // The loop has no other way out, so the kill takes effect here.
            CheckStop();  // the search's per-node check
            s_steps.fetch_add(1, std::memory_order_relaxed);
        }
        s_after = true;
    };
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(&tid, busy, 0, 0, kStack), NO_ERROR);
    while (s_steps.load() < 1000)
        DosSleep(0);
    const int running = platform::RunningThreadCount();
    EXPECT_EQ(DosKillThread(tid), NO_ERROR);
    // Read after the kill has returned: a thread still running would raise the count during the 20
    // ms that follow.
    const long stepsAtKill = s_steps.load();
    DosSleep(20);
    EXPECT_EQ(s_steps.load(), stepsAtKill) << "the thread went on after the kill returned";
    EXPECT_FALSE(s_after);
    EXPECT_EQ(platform::RunningThreadCount(), running - 1);
}

TEST(Threads, KillAndWaitOnEndedOrUnknownIdsReturnAtOnceAndIdsAreNeverReused)
{
    TID previous = 0;
    for (int i = 0; i < 5; ++i) {
        TID tid = 0;
        const PFNTHREAD nothing = [](uintptr_t) {};
        ASSERT_EQ(DosCreateThread(&tid, nothing, 0, 0, kStack), NO_ERROR);
        // Ids must grow strictly, which also rules out that an ended thread's id comes back.
        EXPECT_GT(tid, previous);
        previous = tid;
        DosWaitThread(&tid, DCWW_WAIT);
        EXPECT_EQ(DosKillThread(tid), ERROR_INVALID_THREADID);
        EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), ERROR_INVALID_THREADID);
    }
    // As ids grow one after another, this one has not been given out yet.
    TID unknown = previous + 1000;
    EXPECT_EQ(DosKillThread(unknown), ERROR_INVALID_THREADID);
    EXPECT_EQ(DosWaitThread(&unknown, DCWW_WAIT), ERROR_INVALID_THREADID);
    TID main = platform::CurrentThreadId();
    EXPECT_EQ(DosWaitThread(&main, DCWW_WAIT), ERROR_INVALID_THREADID) << "the main thread cannot be waited for";

    static std::atomic<bool> s_exited{false};
    const PFNTHREAD exits = [](uintptr_t) {
        DosExit(EXIT_THREAD, 0);
        // Reached just when DosExit returns, which it must not.
        s_exited = true;
    };
    TID tid = 0;
    DosCreateThread(&tid, exits, 0, 0, kStack);
    DosWaitThread(&tid, DCWW_WAIT);
    EXPECT_FALSE(s_exited) << "DosExit returned";
}

// A stop reaches a thread wherever the layer makes it wait, and nothing of it runs afterwards.
TEST(Threads, KillWakesAThreadInEveryWaitOfTheLayer)
{
    InstallResources(kTestResources);
    static std::atomic<TID> s_sleeper{0};
    // Sleeps for an hour, so the DosWaitThread case has a living thread to wait for and its wait
    // does not end by itself.
    std::function<void()> sleeper = [] { DosSleep(3600 * 1000); };
    struct Case {
        const char* name;
        std::function<void()> wait;
    };
    // clang-format off
    const Case cases[] = {
        {"DosSleep", [] { DosSleep(3600 * 1000); }},
        {"WinGetMsg", [] {
             QMSG msg{};
             WinGetMsg(0, &msg, 0, 0, 0);
         }},
        {"WinDlgBox", [] { WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, kPlainDialog, nullptr); }},
        {"DosWaitThread", [] {
             TID other = s_sleeper.load();
             DosWaitThread(&other, DCWW_WAIT);
         }},
    };
    // clang-format on
    s_sleeper = Start(&sleeper);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The thread refers to these locals and to body, so it must have ended before this round's
        // scope does; the kill sees to that.
        std::atomic<bool> waiting{false}, after{false};
        std::function<void()> body = [&] {
            waiting = true;
            c.wait();
            after = true;
        };
        const TID tid = Start(&body);
        WaitUntil(waiting);
        // The dialog must be open before the kill, or the check below that none is left would
        // prove nothing.
        if (std::string(c.name) == "WinDlgBox") {
            ASSERT_NE(platform::testing::WaitForDialog(kPlainDialog), NULLHANDLE);
        }
        DosSleep(2);  // most likely inside the wait by now; before it, the wait sees the stop at once
        EXPECT_EQ(DosKillThread(tid), NO_ERROR);
        EXPECT_FALSE(after) << "the thread went on after the kill";
        EXPECT_EQ(platform::testing::FindDialog(kPlainDialog), NULLHANDLE) << "the killed thread's dialog is open";
    }
    // The sleeper goes last because a case waits for it; after that no layer thread may remain.
    EXPECT_EQ(DosKillThread(s_sleeper), NO_ERROR);
    EXPECT_EQ(platform::RunningThreadCount(), 0);
}

}  // namespace
