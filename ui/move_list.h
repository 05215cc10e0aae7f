// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move list at the right of the board (the frame's FID_MOVELIST), going back through the
// game with it or with Alt+Left / Alt+Right / Alt+Home / Alt+End, and the review of the game.
// All on the UI thread.

#include <string>
#include <vector>

#include "platform/pm.h"

struct MoveList;
struct MoveReview;  // game/review_worker.h

// One row of the list: "12. f5 d6", a pass as "pass", each move followed by what the review found
// when it cost something ("? ≈-6 c4": a mistake, what it cost in discs, the best move).
struct MoveRow {
    std::string text;
    int moves;  // moves on the board after the row's last move
};

// `reviewed` holds the review of the first reviewed.size() moves (it may be empty); `starter`
// is the colour of the first column.
std::vector<MoveRow> MoveRows(const MoveList& moves, int starter, const std::vector<MoveReview>& reviewed);

// "Black: 1 mistakes, 5 discs lost   White: 3 mistakes, 14 discs lost".
std::string ReviewSummary(const std::vector<MoveReview>& reviewed);

// What the status line says in place of the turn: the move shown, the review's progress or its
// summary; empty when none of them applies.
std::string MoveListStatus();

// Brings the list, its selection and the menu items up to date, and stops a review whose game
// has changed. On every status change.
void UpdateMoveList(HWND client);

// Back, Forward, To the start, Back to the game, Review game; false for any other command.
bool MoveListCommand(HWND client, USHORT command);
// WM_CONTROL from the list: a row clicked shows the position after its last move.
void MoveListControl(HWND client, MPARAM mp1);
// WM_CHAR: Escape stops a review.
void MoveListKey(HWND client, MPARAM mp1, MPARAM mp2);
