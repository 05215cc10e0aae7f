#pragma once
// Fixed-depth minimax with a single alpha-beta bound, over copies of the position.
//
// A call whose depth equals g_searchDepth is a root and returns the square of the chosen move;
// every deeper call returns a score from black's side. Moves are tried in MoveOrder only, and of
// equal scores the first one found is kept, so the order also breaks ties.

#include <atomic>
#include <cstdint>

#include "rules/position.h"

inline constexpr int32_t WIN_SCORE = 928;

// Value of a won game by colour: {0, +928, -928}.
extern const int32_t WinScore[3];

// A call whose depth is below this is a leaf and is evaluated at once.
extern const int32_t g_leafDepth;

// At this many empty squares or fewer the game searches to the end; as a root depth it also
// switches the evaluation to counting discs.
extern const int32_t g_endgameEmpties;

// Root depth of the searches now running. Several threads search at once and read it; it is
// written only while no search runs, so relaxed loads are enough.
extern std::atomic<int32_t> g_searchDepth;

// Before the call, NextMove has just found the first move of p.sideToMove. Only p's cursor, move
// and directions change. A root call passes g_searchDepth and WinScore[p.sideToMove].
// Checks the thread's stop flag at every node and throws StopRequested when it is set.
int32_t Search(Position& p, int32_t depth, int32_t bound);

// The same search as if g_searchDepth were rootDepth, which it neither reads nor changes: for
// searches beside the game's own (a hint, the values of the moves) while the game's run.
int32_t SearchWithRoot(Position& p, int32_t depth, int32_t bound, int32_t rootDepth);

// The same search, also counting its calls (the root included) into `calls`. For the engine
// tool and the benchmarks; the game uses Search, which counts nothing.
int32_t SearchCounting(Position& p, int32_t depth, int32_t bound, uint64_t& calls);
