#pragma once
// The computer's root search on several threads of the tool's own, each with the 64 KiB stack
// that every searching thread of the game has.

#include "engine/master_search.h"
#include "engine/transposition.h"
#include "rules/position.h"

// As Search(p, g_searchDepth, WinScore[p.sideToMove]), with the root's moves shared out to
// `threads` threads, the calling one among them; 1 is Search itself. The square is the same.
int ParallelRootSearch(Position& p, int threads);

// A Master search of p on `threads` threads (the calling one the lead), sharing `table`.
MasterReport ParallelMasterSearch(const Position& p, double seconds, int threads, TranspositionTable& table,
                                  int maxDepth = 64);
