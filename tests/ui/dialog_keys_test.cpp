// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs driven by the keyboard alone, through the Qt front: the settings reached
// and stored by arrows, Tab, Space and Enter, and Enter ending every plain dialog.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <atomic>

#include "game/settings.h"
#include "platform/templates.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "rules/position.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/platform_testing.h"
#include "tests/support/temp_config_home.h"
#include "ui/dialogs.h"

using namespace qt_test;

namespace {

struct DialogRun {
    PFNWP proc;
    ULONG id;
    HWND owner;
};
std::atomic<ULONG> g_result{0};
std::atomic<bool> g_running{false};

// The dialog's own procedure behind one that answers the test's syncs.
std::atomic<PFNWP> g_dialogProc{nullptr};

MRESULT SyncingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (AnswerSync(msg, mp1))
        return 0;
    return g_dialogProc.load()(hwnd, msg, mp1, mp2);
}

MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

void DialogThread(uintptr_t arg)
{
    const DialogRun run = *reinterpret_cast<const DialogRun*>(arg);
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    g_dialogProc = run.proc;
    g_result = WinDlgBox(HWND_DESKTOP, run.owner, SyncingDlgProc, 0, run.id, nullptr);
    g_running = false;
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

class DialogKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureFront();
        InstallResources(kModuleResources);
        WinRegisterClass(0, "KEYS_OWNER", OwnerProc, CS_SIZEREDRAW, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
        frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "KEYS_OWNER", "Owner", 4, 0, 0, &client_);
        WinSetWindowPos(frame_, HWND_TOP, 50, 50, 700, 500, SWP_SIZE | SWP_MOVE | SWP_SHOW);
        ASSERT_TRUE(PumpUntil([&] { return FrameWidget(frame_) && FrameWidget(frame_)->isVisible(); }));
        g_settings = kDefaultSettings;
    }
    void TearDown() override
    {
        if (tid_)
            DosKillThread(tid_);
        WinDestroyWindow(frame_);
        EXPECT_TRUE(PumpUntil([&] { return FrameWidget(frame_) == nullptr; }));
        g_settings = kDefaultSettings;
    }

    void Open(PFNWP proc, ULONG id)
    {
        run_ = {proc, id, client_};
        g_running = true;
        ASSERT_EQ(DosCreateThread(&tid_, DialogThread, reinterpret_cast<uintptr_t>(&run_), 0, 65536), NO_ERROR);
        dialog_ = platform::testing::WaitForDialog(id);
        ASSERT_NE(dialog_, NULLHANDLE);
        ASSERT_TRUE(PumpUntil([&] { return DialogWidget(dialog_) && DialogWidget(dialog_)->isVisible(); }));
    }

    // A key to whatever has the dialog's focus, as the user's keyboard would give it. Returns once
    // the dialog thread has handled what the key caused and the window shows what that thread
    // changed (a control enabled, a check moved), however slowly either thread runs.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(DialogWidget(dialog_)->focusWidget(), static_cast<Qt::Key>(key), modifiers);
        // A key that ends the dialog leaves nothing to answer: End() waits for the thread.
        SyncWithDialog(dialog_);
    }

    bool Checked(ULONG id) { return WinSendDlgItemMsg(dialog_, id, BM_QUERYCHECK, 0, 0) == 1; }

    ULONG End()
    {
        EXPECT_TRUE(PumpUntil([] { return !g_running; }));
        DosWaitThread(&tid_, DCWW_WAIT);
        tid_ = 0;
        return g_result.load();
    }

    DialogRun run_{};
    HWND frame_ = 0, client_ = 0, dialog_ = 0;
    TID tid_ = 0;
    TempConfigHome home_;  // OK saves the settings: never into the real profile
};

TEST_F(DialogKeysTest, EveryRadioButtonOfTheSettingsIsReachedByKeysAndOkStoresTheChoice)
{
    Open(SettingsDlgProc, IDD_SETTINGS);
    // Black: the checked button has the focus; the arrows go round the group.
    EXPECT_TRUE(Checked(IDC_BLACKCOMPUTER));
    Key(Qt::Key_Up);
    EXPECT_TRUE(Checked(IDC_BLACKHUMAN));
    Key(Qt::Key_Down);
    EXPECT_TRUE(Checked(IDC_BLACKCOMPUTER));
    Key(Qt::Key_Down);
    EXPECT_TRUE(Checked(IDC_BLACKHUMAN));
    EXPECT_FALSE(Checked(IDC_BLACKCOMPUTER));
    // White, the starter, the computation force: Tab to the group, an arrow to the other button.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down);
    EXPECT_TRUE(Checked(IDC_WHITECOMPUTER));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Up);
    EXPECT_TRUE(Checked(IDC_STARTBLACK));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down);
    EXPECT_TRUE(Checked(IDC_INDIVIDUAL));
    // The depth, now enabled, turns with its own arrows; the disabled level is passed over.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Up);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);  // think on opponents time: off
    EXPECT_FALSE(Checked(IDC_PONDER));
    // Enter away from a push button presses the default one, Ok.
    Key(Qt::Key_Return);
    EXPECT_EQ(End(), DID_OK);
    EXPECT_EQ(g_settings, (Settings{HUMAN, COMPUTER, BLACK, 0, 10, 0, 0}));
}

TEST_F(DialogKeysTest, EnterEndsThePlainDialogsAndEscapeCancelsTheSettings)
{
    for (const ULONG id : {IDD_ABOUT, IDD_BLACKWINS, IDD_WHITEWINS, IDD_DRAW, IDD_HELP}) {
        SCOPED_TRACE(id);
        Open(PlainDlgProc, id);
        Key(Qt::Key_Return);
        EXPECT_EQ(End(), DID_OK);
    }
    Open(SettingsDlgProc, IDD_SETTINGS);
    Key(Qt::Key_Up);
    Key(Qt::Key_Escape);
    EXPECT_EQ(End(), DID_CANCEL);
    EXPECT_EQ(g_settings, kDefaultSettings);
}

}  // namespace
