// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: --help and --version answer without a window; the few Qt options
// that --help documents are handed on to Qt, one file names a game to open at start, and
// anything else is refused.

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Run;
    // PrintHelp, PrintVersion: the text for stdout. Refuse: one line for stderr.
    std::string text;
    // Run: the arguments for Qt, the program's name first, options in Qt's own spelling.
    std::vector<std::string> qtArguments;
    // Run: the game file to open once the window is there; empty for none.
    std::string file;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
