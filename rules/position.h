#pragma once
// The state of a game at one moment, on a 10 x 10 board whose outer ring is a frame.
//
// Square s = 10 * row + column; rows and columns 1..8 are playable, the rest is BORDER, so a
// walk in any direction from a playable square stops at the frame without a bounds test.
// The record holds no pointers: a copy by value is an independent position.

#include <cstdint>

inline constexpr int EMPTY = 0;
inline constexpr int BLACK = 1;
inline constexpr int WHITE = 2;
inline constexpr int BORDER = 3;

// WHITE for BLACK and BLACK for WHITE.
inline constexpr int OtherColour(int colour) { return 3 - colour; }

struct Position {
    int8_t sideToMove;        // colour whose move NextMove looks for and PlayMove plays
    int8_t opponent;          // always 3 - sideToMove; callers set both together
    int8_t cursor;            // MoveOrder index of the move last found; -1 starts a new scan
    int8_t move;              // square of the move last found
    uint8_t directions;       // directions in which `move` flips, one bit each
    int8_t empties;           // number of empty playable squares
    int8_t discs[3];          // by colour (1, 2); entry 0 unused
    int32_t potential[3];     // frontier sum by colour, kept incrementally by PlayMove
    int8_t liberties[100];    // empty neighbours of each playable square (frame entries meaningless)
    uint8_t candidates[100];  // 1 when empty and next to a disc: the only squares worth testing
    uint8_t board[100];       // EMPTY, BLACK, WHITE or BORDER
};

// Empty neighbours of every square before the four centre discs are placed.
extern const int8_t InitialLiberties[100];

void ResetPosition(Position& p);

// 1 when black has more discs, 2 when white has, 3 when the counts are equal.
int GameResult(const Position& p);
