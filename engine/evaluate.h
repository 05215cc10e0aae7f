#pragma once
// Static value of a position from black's side: larger is better for black.
//
// Two modes, chosen by the running search rather than by the position: while the root depth is
// the endgame depth the value is the disc difference; otherwise it is twice the difference of
// the frontier sums plus corner and edge patterns, and a colour without discs has lost (928).

#include <cstdint>

#include "rules/position.h"

// Value of a corner and the next three squares along one edge, read outward from the corner
// as base-3 digits a, b, c, d (EMPTY 0, BLACK 1, WHITE 2): index 27a + 9b + 3c + d.
extern const int32_t EdgePatternValues[81];

// Value of a corner and its diagonal neighbour: index 3 * corner + diagonal.
extern const int32_t CornerPatternValues[9];

// The corner and edge part of the normal value, from the board alone.
inline int32_t PatternScore(const uint8_t* b)
{
    const auto edge = [b](int a, int step) {
        return EdgePatternValues[27 * b[a] + 9 * b[a + step] + 3 * b[a + 2 * step] + b[a + 3 * step]];
    };
    const auto corner = [b](int c, int diagonal) { return CornerPatternValues[3 * b[c] + b[diagonal]]; };
    int32_t score = edge(11, +1) + edge(11, +10);
    score += edge(18, -1) + edge(18, +10);
    score += edge(81, +1) + edge(81, -10);
    score += edge(88, -1) + edge(88, -10);
    score += corner(11, 22) + corner(18, 27) + corner(81, 72) + corner(88, 77);
    return score;
}

int32_t Evaluate(const Position& p);

// The same value with the mode given instead of read from g_searchDepth.
int32_t EvaluateNormal(const Position& p);
inline int32_t EvaluateEndgame(const Position& p) { return p.discs[BLACK] - p.discs[WHITE]; }
