// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game → Open game..., Save game and Save game as..., and the game file named on the command
// line. All run on the UI thread.

#include <string>

#include "platform/pm.h"

// Open game, Save game, Save game as, and the start file's command; false for any other.
bool GameFileCommand(HWND client, USHORT command);

// The file to open once the main window is there; set by the start-up code before AppMain.
void SetStartFile(const std::string& path);
// Called when the main window is created: posts the start file's command when there is one.
void PostStartFile(HWND client);

// The game on the board is no longer the file's (New, Paste): Save asks for a name again and the
// status line names no file.
void ForgetGameFile();
// The name of the file the game was opened from or last saved to, without its folder; empty
// when there is none.
std::string GameFileName();

// Opens the game file at path: the game is replaced by the file's, or a message says why not
// and nothing changes.
void OpenGameFile(HWND client, const std::string& path);
