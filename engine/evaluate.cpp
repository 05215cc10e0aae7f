#include "engine/evaluate.h"

#include "engine/search.h"

// One row per pair of cells (a, b); columns are the cells (c, d): .. .B .W B. BB BW W. WB WW
// clang-format off
const int32_t EdgePatternValues[81] = {
    /* . . */   0,   2,  -2,   4,   8,   6,  -4,  -6,  -8,
    /* . B */ -16, -56, -12, -14,  10, -20, -18, -54, -22,
    /* . W */  16,  12,  56,  18,  22,  54,  14,  20, -10,
    /* B . */  34,  46,  28,  26,  32,  44,  42,  64,  38,
    /* B B */  50,  58,  60,  76,  80,  78,  74,  52,  70,
    /* B W */  62,  72,  66,  40,  36,  24,  68,  30,  48,
    /* W . */ -34, -28, -46, -42, -38, -64, -26, -44, -32,
    /* W B */ -62, -66, -72, -68, -48, -30, -40, -24, -36,
    /* W W */ -50, -60, -58, -74, -70, -52, -76, -78, -80,
};
// clang-format on

// Rows: the corner; columns: its diagonal neighbour (EMPTY, BLACK, WHITE).
// clang-format off
const int32_t CornerPatternValues[9] = {
    /* . */   0, -10,  10,
    /* B */  20,  40,  30,
    /* W */ -20, -30, -40,
};
// clang-format on

int32_t EvaluateNormal(const Position& p)
{
    const int32_t score = 2 * (p.potential[BLACK] - p.potential[WHITE]) + PatternScore(p.board);
    if (p.discs[WHITE] == 0)
        return WIN_SCORE;
    if (p.discs[BLACK] == 0)
        return -WIN_SCORE;
    return score;
}

int32_t Evaluate(const Position& p)
{
    if (g_searchDepth.load(std::memory_order_relaxed) == g_endgameEmpties)
        return EvaluateEndgame(p);
    return EvaluateNormal(p);
}
