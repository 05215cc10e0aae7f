// SPDX-License-Identifier: GPL-3.0-or-later
// A save from the window that fails is said on the status line, where and why, until one works.

#include "tests/game/game_fixture.h"

namespace {

std::string StatusLine(HWND frame)
{
    pt::DispatchPending();
    char text[512];
    WinQueryWindowText(WinWindowFromID(frame, FID_STATUSLINE), sizeof text, text);
    return text;
}

TEST_F(GameWindowTest, AFailedSaveIsOnTheStatusLineUntilOneWorks)
{
    // A folder where the profile should be: it is left alone, so every save fails.
    const std::filesystem::path profile = configHome_ / "vantrel" / "profile";
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile / "inside");
    pt::ChooseMenu(frame_, IDM_LASTMOVE);
    const std::string failed = StatusLine(frame_);
    EXPECT_NE(failed.find("The settings could not be saved: " + profile.string() + ": "), std::string::npos) << failed;

    std::filesystem::remove_all(profile);
    pt::ChooseMenu(frame_, IDM_LASTMOVE);
    const std::string saved = StatusLine(frame_);
    EXPECT_EQ(saved.find("could not be saved"), std::string::npos) << saved;
    EXPECT_TRUE(std::filesystem::is_regular_file(profile));
}

}  // namespace
