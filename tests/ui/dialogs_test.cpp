// The dialog procedures (ui/dialogs.cpp) on the program's own templates, driven through the
// platform core as a user would: clicks and spin-button arrows.

#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/master_level.h"
#include "game/settings.h"
#include "platform/pm.h"
#include "platform/templates.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "tests/support/platform_testing.h"
#include "tests/support/temp_config_home.h"

void PrintTo(const Settings& s, std::ostream* out)
{
    *out << "{" << s.blackPlayer << ", " << s.whitePlayer << ", " << s.starter << ", " << s.usePredefinedLevel << ", "
         << s.searchDepth << ", " << s.thinkOnOpponentsTime << ", " << s.useOpeningBook << "}";
}

namespace {

using platform::testing::Click;
using platform::testing::DispatchPending;
using platform::testing::Spin;

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

class DialogsTest : public ::testing::Test {
protected:
    // The test body runs inside the dialog, right after the procedure has handled WM_INITDLG,
    // on the dialog's own thread, so every input it gives is applied before it looks.
    static inline std::function<void(HWND)> s_body;
    static inline PFNWP s_proc = nullptr;

    static MRESULT Driver(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        const MRESULT result = s_proc(hwnd, msg, mp1, mp2);
        if (msg == WM_INITDLG && s_body)
            s_body(hwnd);
        return result;
    }

    void SetUp() override
    {
        InstallResources(kModuleResources);
        platform::testing::SetScreenSize(1024, 768);
        platform::testing::SetDialogUnit(1.5, 2.0);
        hab_ = WinInitialize(0);
        WinCreateMsgQueue(hab_, 0);
        ASSERT_TRUE(WinRegisterClass(hab_, "DIALOGS_TEST", ClientProc, CS_SIZEREDRAW, 0));
        ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
        frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "DIALOGS_TEST", "Main", 4, 0, 10, &client_);
        ASSERT_NE(frame_, NULLHANDLE);
        // Where a 1024 × 768 desktop puts the main window.
        WinSetWindowPos(frame_, HWND_TOP, 102, 76, 816, 608, SWP_SIZE | SWP_MOVE | SWP_SHOW);
        g_settings = kDefaultSettings;
    }

    void TearDown() override
    {
        ChooseMasterLevel(false);
        s_body = nullptr;
        WinDestroyWindow(frame_);
        platform::testing::DiscardMessages();
        g_settings = kDefaultSettings;
    }

    ULONG Run(PFNWP proc, ULONG id, std::function<void(HWND)> body)
    {
        s_proc = proc;
        s_body = std::move(body);
        return WinDlgBox(HWND_DESKTOP, client_, Driver, 0, id, nullptr);
    }

    // Opens the settings dialog on `settings`, runs body, and gives back what g_settings holds
    // after the dialog ended with the button named by `end`.
    Settings RunSettings(const Settings& settings, const std::function<void(HWND)>& body, ULONG end = DID_OK)
    {
        g_settings = settings;
        const ULONG result = Run(SettingsDlgProc, IDD_SETTINGS, [&](HWND dlg) {
            body(dlg);
            Press(dlg, end);
        });
        EXPECT_EQ(result, end);
        return g_settings;
    }

    static void Press(HWND dlg, ULONG id)
    {
        Click(dlg, id);
        DispatchPending();
    }

    static void Turn(HWND dlg, ULONG id, LONG delta)
    {
        Spin(dlg, id, delta);
        DispatchPending();
    }

    static bool Checked(HWND dlg, ULONG id) { return WinSendDlgItemMsg(dlg, id, BM_QUERYCHECK, 0, 0) == 1; }
    static bool Enabled(HWND dlg, ULONG id) { return WinIsWindowEnabled(WinWindowFromID(dlg, id)) == TRUE; }

    static std::string Level(HWND dlg)
    {
        char text[20];
        std::memset(text, 0, sizeof text);
        WinSendDlgItemMsg(dlg, IDC_LEVELSPIN, SPBM_QUERYVALUE, MPFROMP(text), MPFROM2SHORT(20, SPBQ_DONOTUPDATE));
        return text;
    }

    static LONG Depth(HWND dlg)
    {
        LONG value = -999;
        WinSendDlgItemMsg(dlg, IDC_DEPTHSPIN, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
        return value;
    }

    // OK saves the settings: never into the real profile.
    TempConfigHome home_;
    HAB hab_ = 0;
    HWND frame_ = NULLHANDLE;
    HWND client_ = NULLHANDLE;
};

TEST_F(DialogsTest, SettingsDialogShowsTheSettings)
{
    struct Case {
        Settings settings;
        std::vector<ULONG> checked;  // of the buttons below; every other one is unchecked
        const char* level;
        LONG depth;
        bool predefined;  // the level spin enabled, the depth spin not; the other way round if false
    };
    const ULONG buttons[] = {IDC_BLACKHUMAN, IDC_BLACKCOMPUTER, IDC_WHITEHUMAN, IDC_WHITECOMPUTER, IDC_STARTBLACK,
                             IDC_STARTWHITE, IDC_PREDEFINED,    IDC_INDIVIDUAL, IDC_PONDER,        IDC_OPENINGBOOK};
    const Case cases[] = {
        {kDefaultSettings,
         {IDC_BLACKCOMPUTER, IDC_WHITEHUMAN, IDC_STARTWHITE, IDC_PREDEFINED, IDC_PONDER},
         "Expert",
         9,
         true},
        {{HUMAN, COMPUTER, 1, 0, 5, 0, 1},
         {IDC_BLACKHUMAN, IDC_WHITECOMPUTER, IDC_STARTBLACK, IDC_INDIVIDUAL, IDC_OPENINGBOOK},
         "Amateur",
         5,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        RunSettings(
            c.settings,
            [&](HWND dlg) {
                for (const ULONG id : buttons) {
                    const bool expected = std::find(c.checked.begin(), c.checked.end(), id) != c.checked.end();
                    EXPECT_EQ(Checked(dlg, id), expected) << id;
                }
                EXPECT_EQ(Level(dlg), c.level);
                EXPECT_EQ(Depth(dlg), c.depth);
                EXPECT_EQ(Enabled(dlg, IDC_LEVELSPIN), c.predefined);
                EXPECT_EQ(Enabled(dlg, IDC_DEPTHSPIN), !c.predefined);
                EXPECT_TRUE(Enabled(dlg, IDC_OPENINGBOOK));
                EXPECT_TRUE(Enabled(dlg, IDC_HELPBUTTON));
            },
            DID_CANCEL);
    }
}

TEST_F(DialogsTest, EveryStoredDepthOpensShowingItsLevelAndOkKeepsAValidDepth)
{
    struct Case {
        int32_t stored;
        const char* level;
        LONG shown;  // also what OK stores
    };
    // clang-format off
    const Case cases[] = {
        {1, "Beginner", 1}, {3, "Beginner", 3}, {4, "Amateur", 4}, {5, "Amateur", 5}, {6, "Amateur", 6},
        {7, "Expert", 7},   {9, "Expert", 9},   {10, "Expert", 10},
        // Only a damaged profile holds these: the level keeps its first entry, the depth is clamped.
        {0, "Beginner", 1}, {-3, "Beginner", 1}, {11, "Beginner", 10}, {1000000, "Beginner", 10},
    };
    // clang-format on
    for (const int32_t predefined : {1, 0})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "depth " << c.stored << ", predefined " << predefined);
            Settings settings = kDefaultSettings;
            settings.usePredefinedLevel = predefined;
            settings.searchDepth = c.stored;
            const Settings after = RunSettings(settings, [&](HWND dlg) {
                EXPECT_EQ(Level(dlg), c.level);
                EXPECT_EQ(Depth(dlg), c.shown);
            });
            EXPECT_EQ(after.searchDepth, c.shown) << "not the level's depth: the depth itself";
            EXPECT_EQ(after.usePredefinedLevel, predefined);
        }
}

TEST_F(DialogsTest, TurningTheEnabledSpinButtonDrivesTheOther)
{
    // "Predefined:" with depth 10: away from "Expert" and back sets the level's depth, 9.
    Settings settings = kDefaultSettings;
    settings.searchDepth = 10;
    Settings after = RunSettings(settings, [](HWND dlg) {
        Turn(dlg, IDC_LEVELSPIN, -1);
        EXPECT_EQ(Level(dlg), "Amateur");
        EXPECT_EQ(Depth(dlg), 6);
        Turn(dlg, IDC_LEVELSPIN, -1);
        EXPECT_EQ(Level(dlg), "Beginner");
        EXPECT_EQ(Depth(dlg), 3);
        Turn(dlg, IDC_LEVELSPIN, +1);
        Turn(dlg, IDC_LEVELSPIN, +1);
        EXPECT_EQ(Level(dlg), "Expert");
        EXPECT_EQ(Depth(dlg), 9);
    });
    EXPECT_EQ(after.searchDepth, 9);

    // "Individual search depth:": the level follows the depth, one step at a time. The level's
    // own change report is ignored, else depth 7 would jump to Expert's 9.
    settings = kDefaultSettings;
    settings.usePredefinedLevel = 0;
    settings.searchDepth = 4;
    after = RunSettings(settings, [](HWND dlg) {
        Turn(dlg, IDC_DEPTHSPIN, -1);
        EXPECT_EQ(Depth(dlg), 3);
        EXPECT_EQ(Level(dlg), "Beginner");
        for (int i = 0; i < 4; ++i)
            Turn(dlg, IDC_DEPTHSPIN, +1);
        EXPECT_EQ(Depth(dlg), 7);
        EXPECT_EQ(Level(dlg), "Expert");
    });
    EXPECT_EQ(after.searchDepth, 7);
    EXPECT_EQ(after.usePredefinedLevel, 0);
}

// Master, after Expert, keeps the record at Expert's depth 10 and its choice apart; the dialog
// shows it again, and Expert or an individual depth chooses it away.
TEST_F(DialogsTest, MasterIsTheFourthLevelWithTheRecordAtDepthTen)
{
    Settings after = RunSettings(kDefaultSettings, [](HWND dlg) {
        Turn(dlg, IDC_LEVELSPIN, +1);
        EXPECT_EQ(Level(dlg), "Master");
        EXPECT_EQ(Depth(dlg), 10);
    });
    EXPECT_EQ(after, (Settings{COMPUTER, HUMAN, 2, 1, 10, 1, 0}));
    EXPECT_TRUE(MasterLevelChosen());

    RunSettings(
        after, [](HWND dlg) { EXPECT_EQ(Level(dlg), "Master"); }, DID_CANCEL);
    EXPECT_TRUE(MasterLevelChosen());

    after = RunSettings(after, [](HWND dlg) { Press(dlg, IDC_INDIVIDUAL); });
    EXPECT_FALSE(MasterLevelChosen());
    EXPECT_EQ(after.searchDepth, 10);

    ChooseMasterLevel(true);
    after = RunSettings(after, [](HWND dlg) {
        EXPECT_EQ(Level(dlg), "Expert") << "an individual depth is no level";
        Press(dlg, IDC_PREDEFINED);
        Turn(dlg, IDC_LEVELSPIN, +1);
        Turn(dlg, IDC_LEVELSPIN, -1);
        EXPECT_EQ(Level(dlg), "Expert");
    });
    EXPECT_FALSE(MasterLevelChosen());
    EXPECT_EQ(after.searchDepth, 9);
}

TEST_F(DialogsTest, ChoosingARadioButtonChangesWhichSpinButtonIsEnabledButNoValue)
{
    Settings settings = kDefaultSettings;
    settings.usePredefinedLevel = 0;
    settings.searchDepth = 5;
    Settings after = RunSettings(settings, [](HWND dlg) {
        Press(dlg, IDC_PREDEFINED);
        EXPECT_TRUE(Enabled(dlg, IDC_LEVELSPIN));
        EXPECT_FALSE(Enabled(dlg, IDC_DEPTHSPIN));
        EXPECT_EQ(Depth(dlg), 5);
        EXPECT_EQ(Level(dlg), "Amateur");
    });
    EXPECT_EQ(after.searchDepth, 5) << "the individual depth stays";
    EXPECT_EQ(after.usePredefinedLevel, 1);

    settings.usePredefinedLevel = 1;
    settings.searchDepth = 9;
    after = RunSettings(settings, [](HWND dlg) {
        Press(dlg, IDC_INDIVIDUAL);
        EXPECT_FALSE(Enabled(dlg, IDC_LEVELSPIN));
        EXPECT_TRUE(Enabled(dlg, IDC_DEPTHSPIN));
        Press(dlg, IDC_PREDEFINED);
        Press(dlg, IDC_INDIVIDUAL);
        EXPECT_EQ(Depth(dlg), 9);
        EXPECT_EQ(Level(dlg), "Expert");
    });
    EXPECT_EQ(after.searchDepth, 9);
    EXPECT_EQ(after.usePredefinedLevel, 0);
}

TEST_F(DialogsTest, OkStoresTheControlsAsNormalisedCodes)
{
    // Whatever the profile held, OK stores 1 or 2 for players and starter, 1 or 0 for the switches.
    // A damaged code is shown, and so stored, as what the game plays for it: the field's default.
    Settings after = RunSettings({7, -1, 0, 5, 9, 3, 7}, [](HWND dlg) {
        EXPECT_TRUE(Checked(dlg, IDC_BLACKCOMPUTER));
        EXPECT_TRUE(Checked(dlg, IDC_WHITEHUMAN));
        EXPECT_TRUE(Checked(dlg, IDC_STARTWHITE));
    });
    EXPECT_EQ(after, (Settings{COMPUTER, HUMAN, 2, 0, 9, 0, 0}));
    after = RunSettings({0, 0, 3, 1, 9, 1, 0}, [](HWND) {});
    EXPECT_EQ(after, (Settings{COMPUTER, HUMAN, 2, 1, 9, 1, 0}));

    after = RunSettings(kDefaultSettings, [](HWND dlg) {
        Press(dlg, IDC_BLACKHUMAN);
        Press(dlg, IDC_WHITECOMPUTER);
        Press(dlg, IDC_STARTBLACK);
        Press(dlg, IDC_PONDER);
        Press(dlg, IDC_OPENINGBOOK);
    });
    EXPECT_EQ(after, (Settings{HUMAN, COMPUTER, 1, 1, 9, 0, 1}));
}

// Help opens the help window at its section on the settings; closing it goes back to them.
TEST_F(DialogsTest, HelpOpensTheHelpAtTheSettings)
{
    RunSettings(
        kDefaultSettings,
        [](HWND dlg) {
            // The help window is modal on this thread: another one reads and closes it.
            std::thread user([] {
                const HWND help = platform::testing::WaitForDialog(IDD_HELP);
                // The dialog is there before its procedure has set it up.
                WindowInfo text{};
                for (int i = 0; i < 1000 && text.firstChar == 0; ++i) {
                    EXPECT_TRUE(platform::testing::ControlInfo(help, IDC_HELPTEXT, &text));
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                EXPECT_TRUE(text.text.substr(static_cast<size_t>(text.firstChar)).starts_with("The settings ("))
                    << text.firstChar;
                Click(help, DID_OK);
            });
            Press(dlg, IDC_HELPBUTTON);
            user.join();
            EXPECT_TRUE(Enabled(dlg, DID_OK)) << "the settings dialog is still open";
        },
        DID_CANCEL);
}

TEST_F(DialogsTest, CancelAndEscapeChangeNothing)
{
    const Settings before{HUMAN, COMPUTER, 1, 0, 4, 0, 1};
    const auto changeEverything = [](HWND dlg) {
        Press(dlg, IDC_BLACKCOMPUTER);
        Press(dlg, IDC_WHITEHUMAN);
        Press(dlg, IDC_STARTWHITE);
        Turn(dlg, IDC_DEPTHSPIN, +1);
        Press(dlg, IDC_PREDEFINED);
        Turn(dlg, IDC_LEVELSPIN, +1);
        Press(dlg, IDC_PONDER);
    };
    EXPECT_EQ(RunSettings(before, changeEverything, DID_CANCEL), before);

    g_settings = before;
    const ULONG result = Run(SettingsDlgProc, IDD_SETTINGS, [&](HWND dlg) {
        changeEverything(dlg);
        platform::testing::PressEscape(dlg);
        DispatchPending();
    });
    EXPECT_EQ(result, DID_CANCEL);
    EXPECT_EQ(g_settings, before);
}

TEST_F(DialogsTest, OkSavesTheSettingsAtOnceAndCancelSavesNothing)
{
    // What is chosen must survive a session that never closes its window (a signal, a lost display).
    RunSettings(
        kDefaultSettings, [](HWND dlg) { Press(dlg, IDC_BLACKHUMAN); }, DID_CANCEL);
    EXPECT_FALSE(std::filesystem::exists(home_.ProfilePath()));

    RunSettings(kDefaultSettings, [](HWND dlg) { Press(dlg, IDC_BLACKHUMAN); });
    const Settings chosen = g_settings;
    g_settings = kDefaultSettings;
    LoadSettings();
    EXPECT_EQ(g_settings, chosen);
    EXPECT_EQ(g_settings.blackPlayer, HUMAN);
}

TEST_F(DialogsTest, DialogsCentreOnTheMainWindowWithoutKeepingToTheScreen)
{
    struct Case {
        LONG x, y, cx, cy;  // the main window
        LONG dialogX, dialogY;
    };
    const Case cases[] = {
        {102, 76, 816, 608, 284, 274},  // (102 + 408 - 226, 76 + 304 - 106)
        {0, 0, 201, 101, -126, -56},    // near the corner the dialog reaches off the screen
        {-50, 700, 300, 300, -126, 744},
    };
    // Dialog units that make the About dialog (170 × 129) 452 × 213 pixels.
    platform::testing::SetDialogUnit(452.0 / 170, 213.0 / 129);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "main window at " << c.x << ", " << c.y);
        WinSetWindowPos(frame_, HWND_TOP, c.x, c.y, c.cx, c.cy, SWP_SIZE | SWP_MOVE);
        for (const ULONG id : {IDD_ABOUT, IDD_SETTINGS}) {
            const PFNWP proc = id == IDD_ABOUT ? PlainDlgProc : SettingsDlgProc;
            Run(proc, id, [&](HWND dlg) {
                SWP swp{};
                WinQueryWindowPos(dlg, &swp);
                if (id == IDD_ABOUT) {
                    EXPECT_EQ(swp.cx, 452);
                    EXPECT_EQ(swp.cy, 213);
                    EXPECT_EQ(swp.x, c.dialogX);
                    EXPECT_EQ(swp.y, c.dialogY);
                }
                // Whatever its size, the dialog's centre is the main window's centre.
                EXPECT_EQ(swp.x + swp.cx / 2, c.x + c.cx / 2);
                EXPECT_EQ(swp.y + swp.cy / 2, c.y + c.cy / 2);
                EXPECT_TRUE(swp.fl & SWP_SHOW);
                Press(dlg, DID_OK);
            });
        }
    }

    // Where a window manager adds a title bar and borders, the rule centres the whole frame.
    platform::testing::SetDialogDecoration(2, 22);
    WinSetWindowPos(frame_, HWND_TOP, 102, 76, 816, 608, SWP_SIZE | SWP_MOVE);
    Run(PlainDlgProc, IDD_ABOUT, [&](HWND dlg) {
        SWP swp{};
        WinQueryWindowPos(dlg, &swp);
        EXPECT_EQ(swp.cx, 454);
        EXPECT_EQ(swp.cy, 235);
        EXPECT_EQ(swp.x, 283);  // 102 + 408 - 227
        EXPECT_EQ(swp.y, 263);  // 76 + 304 - 117
        Press(dlg, DID_OK);
    });
    platform::testing::SetDialogDecoration(0, 0);
}

TEST_F(DialogsTest, PlainDialogsEndWithOkOrEscape)
{
    for (const ULONG id : {IDD_ABOUT, IDD_BLACKWINS, IDD_WHITEWINS, IDD_DRAW}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Run(PlainDlgProc, id, [](HWND dlg) { Press(dlg, DID_OK); }), DID_OK);
        EXPECT_EQ(Run(PlainDlgProc, id,
                      [](HWND dlg) {
                          platform::testing::PressEscape(dlg);
                          DispatchPending();
                      }),
                  DID_CANCEL);
    }
    EXPECT_EQ(g_settings, kDefaultSettings);
}

}  // namespace
