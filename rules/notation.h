// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games as text, the way players write them down and other programs read them: one square per
// move, a letter a..h for the column and a digit 1..8 for the row counted from the top
// (digit = 9 - row), so "f5d6c3" or "F5 d6 c3". Passes are left out, as the rules force them;
// "pass" may be written where a colour has no move. The square numbers of the record (10 * row +
// column, "35") are read as well. Moves may be separated by spaces, tabs, commas or line breaks,
// or not at all.

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/position.h"

// The squares of a game in the order they were played, and who played each; passes are not
// kept. A game has at most 60 moves, one per empty square of the initial position.
struct MoveList {
    int32_t count = 0;
    int8_t squares[60] = {};
    int8_t colours[60] = {};
};

// Why a move of a text is not one of the game.
enum class MoveFault { None, NotAMove, GameOver, MayNotPass, NotLegal };

// What ReadGame made of a text.
struct GameText {
    MoveList moves;
    // After the moves: the colour whose turn comes next to move (a pass that the position forces
    // on it is not made), cursor -1 and NextMove called once, so its first move, if any, is found.
    Position position{};
    // Moves written in the text, passes included, and the last of them as written.
    int32_t written = 0;
    std::string last;
    // The first bad move: its place in the text (1 for the first move), as written, and why.
    // badIndex 0 when the text is a legal game.
    int32_t badIndex = 0;
    std::string badText;
    std::string reason;
    MoveFault fault = MoveFault::None;
    int32_t badColour = 0;  // MayNotPass, NotLegal: the colour whose move it was

    bool ok() const { return badIndex == 0; }
};

// "black" or "white", as messages name a colour.
const char* ColourName(int colour);

// "e6" for square 35.
std::string SquareName(int square);

// Square 11..88 for "35" or "e6" (either case); 0 for anything else.
int ParseSquare(std::string_view token);

// Plays the moves of `text` from the initial position with `first` to move first, stopping at the
// first move that is not a square, not a legal move, a pass by a colour that has a move, or any
// move after the game is over.
GameText ReadGame(std::string_view text, int first);
// The same from a playable set-up (IsPlayableSetup).
GameText ReadGame(std::string_view text, const BoardSetup& start, int first);

// "move 3 'a1': not a legal move for black", for a text that ReadGame found bad; the move's text
// in printable ASCII (others as '?'), cut after 20 characters.
std::string DescribeBadMove(const GameText& game);

// The bad move's text as DescribeBadMove shows it: printable ASCII (others as '?'), cut after
// 20 characters.
std::string BadMoveAsShown(const GameText& game);

// The moves as one word, "f5d6c3".
std::string FormatGame(const MoveList& moves);
