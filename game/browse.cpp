#include "game/browse.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "game/game.h"
#include "game/game_record.h"
#include "game/game_thread.h"

namespace {

// The position shown was reached by BrowseTo and no move has been played since. Written by the
// UI thread while no game thread runs and by the game thread when it plays a move.
std::atomic<bool> g_browsed{false};

}  // namespace

void BrowseTo(int32_t moves)
{
    ReplayGame([moves](GameRecord& record) {
        record.played = std::clamp(moves, 0, record.moves.count);
        g_browsed.store(true);
        return true;
    });
}

bool Browsing()
{
    if (!g_browsed.load())
        return false;
    std::lock_guard lock(g_gameMutex);
    return g_record.played < g_record.moves.count;
}

void HoldWhileBrowsing()
{
    if (!Browsing())
        return;
    for (;;)
        DosSleep(HUMAN_POLL_MS);  // until New, Undo, Redo, Paste or another browse stops the thread
}

void EndBrowsing() { g_browsed.store(false); }

bool EndReachedByBrowsing() { return g_browsed.load(); }
