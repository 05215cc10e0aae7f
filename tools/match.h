// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Matches between two levels of the computer, and the balanced openings they start from.

#include <string>

// `vantrel-engine match ...` and `vantrel-engine openings ...`; argv[1] is the command. Errors
// of the command line go to usageError, which prints them and gives the exit code.
int RunMatch(int argc, char** argv, int (*usageError)(const std::string&));
int RunOpenings(int argc, char** argv, int (*usageError)(const std::string&));
