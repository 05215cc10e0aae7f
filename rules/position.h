// SPDX-License-Identifier: GPL-3.0-or-later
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

// The discs of a position square by square in the order of their names, a1 b1 ... h1 a2 ... h8
// (see CellIndex): EMPTY, BLACK or WHITE. A game may start from any such set-up whose four centre
// squares are occupied, as the move scan never looks at them.
struct BoardSetup {
    uint8_t cells[64];
    friend bool operator==(const BoardSetup&, const BoardSetup&) = default;
};

// The index into BoardSetup::cells of square 11..88.
constexpr int CellIndex(int square) { return 8 * (8 - square / 10) + square % 10 - 1; }

BoardSetup InitialSetup();
BoardSetup SetupOf(const Position& p);
// Whether a game can start from the set-up: every cell a colour or empty, the centre occupied.
bool IsPlayableSetup(const BoardSetup& setup);
// The position of a playable set-up: discs, liberties and candidates as the discs give them, the
// potentials counted from the initial position's, so that InitialSetup gives ResetPosition's
// record exactly. The side to move is left 0: the caller sets the turn.
void SetUpPosition(Position& p, const BoardSetup& setup);

// 1 when black has more discs, 2 when white has, 3 when the counts are equal.
int GameResult(const Position& p);
