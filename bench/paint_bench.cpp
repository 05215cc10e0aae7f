// Painting the board into a backing image, as the game thread does after every move (discs only)
// and the window on every resize (full): at a usual size and maximised, unscaled and on a screen
// with twice the pixels; and one frame of discs turning over.
//
//     build/bench/vantrel_paint_bench

#include <benchmark/benchmark.h>

#include <mutex>

#include "game/game.h"
#include "game/view_options.h"
#include "platform/pm.h"
#include "platform/templates.h"
#include "resources/resources.h"
#include "rules/position.h"
#include "tests/support/platform_testing.h"
#include "ui/board_view.h"

namespace {

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

// A client window of the benchmark's width, height and device pixel ratio (its first three
// arguments); its frame goes to *frame.
HWND BenchClient(benchmark::State& state, HWND* frame)
{
    static const bool ready = [] {
        InstallResources(kModuleResources);
        const HAB hab = WinInitialize(0);
        WinCreateMsgQueue(hab, 0);
        WinRegisterClass(hab, "PAINT_BENCH", ClientProc, CS_SIZEREDRAW, 0);
        return true;
    }();
    (void)ready;
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    HWND client = 0;
    *frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "PAINT_BENCH", "Bench", 4, 0, 10, &client);
    WinSetWindowPos(*frame, HWND_TOP, 0, 0, static_cast<LONG>(state.range(0)), static_cast<LONG>(state.range(1)),
                    SWP_SIZE | SWP_MOVE | SWP_SHOW);
    platform::testing::SetDevicePixelRatio(client, static_cast<double>(state.range(2)));
    return client;
}

void Paint(benchmark::State& state)
{
    HWND frame = 0;
    const HWND client = BenchClient(state, &frame);
    {
        std::lock_guard lock(g_gameMutex);
        ResetPosition(g_game);
        for (int square = 11; square <= 88; ++square)
            if (square % 10 >= 1 && square % 10 <= 8)
                g_game.board[square] = (square / 10 + square) % 2 ? BLACK : WHITE;  // a full board
    }
    const int full = static_cast<int>(state.range(3));
    for (auto _ : state)
        PaintBoard(client, full);
    WinDestroyWindow(frame);
    platform::testing::DiscardMessages();
}

// One frame of a move that turns 18 discs over in six rings, on the three lines from the corner:
// at 400 ms of a Slow animation the first three rings, 9 discs, are turning. The frames alternate
// between two moments, so that every turning disc is drawn again in each.
void AnimationFrame(benchmark::State& state)
{
    HWND frame = 0;
    const HWND client = BenchClient(state, &frame);
    ViewOptions options;
    options.animation = kAnimationSlow;
    SetViewOptions(options);
    LastMove move{11, BLACK, false, {}};
    {
        std::lock_guard lock(g_gameMutex);
        ResetPosition(g_game);
        for (const int step : {1, 10, 11})
            for (int k = 1; k <= 6; ++k)
                g_game.board[11 + k * step] = WHITE;
        g_game.board[18] = g_game.board[81] = g_game.board[88] = BLACK;
    }
    PaintBoard(client, 1);
    {
        std::lock_guard lock(g_gameMutex);
        g_game.board[11] = BLACK;
        for (const int step : {1, 10, 11})
            for (int k = 1; k <= 6; ++k) {
                g_game.board[11 + k * step] = BLACK;
                move.flipped.set(static_cast<size_t>(11 + k * step));
            }
        g_lastMove = move;
    }
    PaintBoard(client, 0);
    int tick = 0;
    for (auto _ : state)
        PaintAnimationFrame(client, std::chrono::milliseconds(400 + 10 * (++tick % 2)));
    EndAnimation(client);
    SetViewOptions(ViewOptions{});
    WinDestroyWindow(frame);
    platform::testing::DiscardMessages();
}

}  // namespace

BENCHMARK(AnimationFrame)
    ->ArgNames({"cx", "cy", "scale"})
    ->Args({816, 560, 1})
    ->Args({1920, 1020, 1})
    ->Args({1920, 1020, 2})
    ->Unit(benchmark::kMicrosecond);

// width, height, device pixels per pixel, full
BENCHMARK(Paint)
    ->ArgNames({"cx", "cy", "scale", "full"})
    ->Args({816, 560, 1, 0})
    ->Args({816, 560, 1, 1})
    ->Args({1920, 1020, 1, 0})
    ->Args({1920, 1020, 2, 0})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
