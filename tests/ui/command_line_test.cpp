// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: what runs, what prints, what is refused, and what Qt gets to see.

#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Takes the arguments without the program's name and by value, so each case's own list stays as
// written. No null pointer follows the last argument, so the parser has to stop at the count.
CommandLine Parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "/usr/games/vantrel");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, DocumentedQtOptionsReachQtInQtsSpelling)
{
    // The expected lists hold one dash and a separate value whatever was typed: "--display=:3.0"
    // comes out as "-display", ":3.0".
    const struct {
        std::vector<const char*> arguments;
        std::vector<std::string> qt;
    } cases[] = {
        {{}, {"/usr/games/vantrel"}},
        {{"-display", ":3"}, {"/usr/games/vantrel", "-display", ":3"}},
        {{"--display", ":3"}, {"/usr/games/vantrel", "-display", ":3"}},
        {{"--display=:3.0"}, {"/usr/games/vantrel", "-display", ":3.0"}},
        {{"-platform", "offscreen", "--display=:1"},
         {"/usr/games/vantrel", "-platform", "offscreen", "-display", ":1"}},
    };
    for (const auto& c : cases) {
        // back() needs a non-empty list; the program's path, expected even without options,
        // guarantees that.
        SCOPED_TRACE(c.qt.back());
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, Action::Run);
        EXPECT_EQ(line.qtArguments, c.qt);
    }
}

TEST(CommandLineTest, OneFileIsOpenedAtStart)
{
    // ":1" is used up as the value of -display and is not taken for the file. After "--" a leading
    // dash no longer makes an option, so "-odd name" is a file.
    const struct {
        std::vector<const char*> arguments;
        const char* file;
    } cases[] = {
        {{}, ""},
        {{"game.txt"}, "game.txt"},
        {{"-display", ":1", "saved/game.ggf"}, "saved/game.ggf"},
        {{"--", "-odd name"}, "-odd name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, Action::Run);
        EXPECT_EQ(line.file, c.file);
    }
    // The file's name is kept from Qt, which gets the program's path alone.
    EXPECT_EQ(Parse({"game.txt"}).qtArguments, std::vector<std::string>{"/usr/games/vantrel"});
}

TEST(CommandLineTest, HelpAndVersionWinOverTheOptionsBeforeThem)
{
    EXPECT_EQ(Parse({"--help"}).action, Action::PrintHelp);
    EXPECT_EQ(Parse({"-display", ":1", "-h"}).action, Action::PrintHelp);
    // Of the two, the one given first decides.
    EXPECT_EQ(Parse({"--version", "--help"}).action, Action::PrintVersion);
}

TEST(CommandLineTest, HelpNamesEveryOptionThatIsTaken)
{
    const std::string help = Parse({"--help"}).text;
    // The comma in "-h," matters: a bare "-h" would already be found inside "--help".
    for (const char* option : {"-h,", "--help", "--version", "-display DISPLAY", "-platform NAME"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, EverythingElseIsRefusedWithOneLineNamingIt)
{
    const struct {
        std::vector<const char*> arguments;
        // The quotes are part of the match; without them "-" would be found in almost any message.
        const char* named;
    } cases[] = {
        {{"-title", "Other"}, "'-title'"},       // Qt's, but not documented: the title stays
        {{"-style=fusion"}, "'-style=fusion'"},  // likewise
        {{"--versions"}, "'--versions'"},
        {{"game.txt", "other.ggf"}, "'other.ggf'"},
        {{"-"}, "'-'"},
        {{"-display"}, "'-display' needs a value"},
        {{"--platform="}, "'--platform=' needs a value"},
        {{"-display", ":1", "--bogus"}, "'--bogus'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, Action::Refuse);
        EXPECT_TRUE(line.text.starts_with("vantrel: ")) << line.text;
        EXPECT_NE(line.text.find(c.named), std::string::npos) << line.text;
        // The first newline must be the last character, so the message is exactly one ended line.
        // Empty text would pass here, since both sides become npos, but the prefix check above
        // fails it.
        EXPECT_EQ(line.text.find('\n'), line.text.size() - 1) << line.text;
    }
}

}  // namespace
