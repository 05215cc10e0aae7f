// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs from templates and the rules of their controls, without a front.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/thread_stop.h"
#include "platform/pm.h"
#include "tests/platform/platform_fixture.h"
#include "tests/platform/test_resources.h"
#include "tests/support/platform_testing.h"

namespace {

using platform::testing::Click;
using platform::testing::DispatchPending;
using platform::testing::Spin;

// Opens dialogs from the test templates with WinDlgBox and checks their controls, notifications
// and results. Run keeps a test's body in a static, DlgProc calls it at WM_INITDLG, and the body
// then gives input, dispatches it and looks at the controls from inside the dialog. The statics
// are needed because a dialog procedure is a plain function that can't capture anything; SetUp
// clears the notes and the body before each test. WinDlgBox blocks until the dialog ends, so a
// body has to dismiss it or leave input behind that does. The later tests bring in other threads,
// which post to, open or destroy dialogs.
struct Notification {
    USHORT id;
    USHORT code;
    bool operator==(const Notification&) const = default;
};

class DialogTest : public PlatformTest {
protected:
    static inline std::vector<Notification> s_notes;  // WM_CONTROL as (id, code); WM_COMMAND as (id, 0)
    static inline std::function<void(HWND)> s_body;   // runs at WM_INITDLG, inside the dialog
    static inline MPARAM s_createParams = 0;

    // Records first and then passes each message on to WinDefDlgProc, which is what turns an OK
    // click or Escape into the end of the dialog. A procedure that kept WM_COMMAND to itself would
    // leave Run waiting.
    static MRESULT DlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        if (msg == WM_INITDLG) {
            s_createParams = mp2;
            if (s_body)
                s_body(hwnd);
        } else if (msg == WM_CONTROL) {
            // WM_CONTROL packs the control's id in the low half of mp1 and the notification code
            // in the high half.
            s_notes.push_back({SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
        } else if (msg == WM_COMMAND) {
            s_notes.push_back({SHORT1FROMMP(mp1), 0});
        }
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }

    void SetUp() override
    {
        PlatformTest::SetUp();
        // Statics outlive the test object: old notes would mix into the next test, and an old body
        // would refer to locals that are gone.
        s_notes.clear();
        s_body = nullptr;
    }

    // Returns the id the dialog was dismissed with. The body runs before the modal loop starts, so
    // input it gives without dispatching is handled by that loop after the body returns.
    ULONG Run(ULONG id, std::function<void(HWND)> body, HWND owner = HWND_DESKTOP)
    {
        s_body = std::move(body);
        return WinDlgBox(HWND_DESKTOP, owner, DlgProc, 0, id, nullptr);
    }

    // Input is posted to the dialog's thread; inside the dialog, dispatching applies it.
    static std::vector<Notification> Input(const std::function<void()>& give)
    {
        // Drops what earlier steps reported, so the result holds only the notifications that this
        // input caused.
        s_notes.clear();
        give();
        DispatchPending();
        return s_notes;
    }

    static bool Checked(HWND dialog, USHORT id) { return WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, 0, 0) == 1; }

    static LONG SpinNumber(HWND dialog, USHORT id)
    {
        // Outside all limits used here, so a query that writes nothing can't pass for a real
        // value. The size 0 in the second parameter asks for the number; SpinText passes a buffer
        // size and gets text.
        LONG value = -999;
        WinSendDlgItemMsg(dialog, id, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
        return value;
    }

    static std::string SpinText(HWND dialog, USHORT id, USHORT size)
    {
        char buffer[32];
        // The filling makes a missing or misplaced NUL visible as trailing x characters. The size
        // given by the caller must not exceed these 32 bytes.
        std::memset(buffer, 'x', sizeof buffer);
        WinSendDlgItemMsg(dialog, id, SPBM_QUERYVALUE, MPFROMP(buffer), MPFROM2SHORT(size, SPBQ_DONOTUPDATE));
        return buffer;
    }
};

TEST_F(DialogTest, BuildsControlsWithTheTemplatesTextsStatesAndPixelGeometry)
{
    // The dialog needs a client window as owner. It is given client_, yet reports the frame as its
    // owner.
    CreateShownWindow(400, 300);
    int seen = 0;
    const ULONG result = Run(
        kControlsDialog,
        [&](HWND dlg) {
            SWP pos{};
            WinQueryWindowPos(dlg, &pos);
            EXPECT_EQ(pos.cx, 452);  // 301 × 1.5, rounded
            EXPECT_EQ(pos.cy, 262);  // 131 × 2
            EXPECT_EQ(WinQueryWindow(dlg, QW_OWNER), frame_) << "the owner is the client's frame";
            WindowInfo dialogInfo{};
            ASSERT_TRUE(QueryWindowInfo(dlg, &dialogInfo));
            EXPECT_EQ(dialogInfo.kind, WindowKind::Dialog);
            EXPECT_EQ(dialogInfo.text, "Controls");
            EXPECT_EQ(dialogInfo.frameFlags, FCF_TITLEBAR | FCF_NOBYTEALIGN);

            struct Expected {
                USHORT id;
                ULONG controlClass;
                const char* text;
                std::array<LONG, 4> pos;  // x, y, cx, cy in pixels from the dialog's lower left
                BOOL enabled;
            };
            // clang-format off
        const Expected expected[] = {
            {kGroupA, WC_STATIC, "Group ~A", {12, 174, 135, 68}, TRUE},
            {kRadioA1, WC_BUTTON, "A one", {23, 202, 89, 20}, TRUE},  // 22.5 and 88.5 round up
            {kDisabledCheck, WC_BUTTON, "Off", {191, 70, 144, 20}, FALSE},
            {kNumberSpin, WC_SPINBUTTON, "", {366, 162, 50, 24}, TRUE},
            {kTitle, WC_STATIC, "Title", {51, 40, 165, 36}, TRUE},
            {DID_OK, WC_BUTTON, "~Ok", {197, 16, 60, 28}, TRUE},
        };
            // clang-format on
            for (const Expected& e : expected) {
                WindowInfo info{};
                ASSERT_TRUE(platform::testing::ControlInfo(dlg, e.id, &info)) << e.id;
                EXPECT_EQ(info.kind, WindowKind::Control);
                EXPECT_EQ(info.parent, dlg);
                EXPECT_EQ(info.controlClass, e.controlClass) << e.id;
                EXPECT_EQ(info.text, e.text) << e.id;
                EXPECT_EQ((std::array{info.pos.x, info.pos.y, info.pos.cx, info.pos.cy}), e.pos) << e.id;
                EXPECT_EQ(info.enabled, e.enabled) << e.id;
                EXPECT_EQ(WinIsWindowEnabled(WinWindowFromID(dlg, e.id)), e.enabled) << e.id;
                EXPECT_FALSE(info.checked);
                // Counted outside the dialog as well, since a failed ASSERT leaves only the
                // lambda: six is reached only when the body ran and went through the whole table.
                ++seen;
            }
            WindowInfo title{};
            platform::testing::ControlInfo(dlg, kTitle, &title);
            EXPECT_EQ(title.foreground, 0xFF0000);
            EXPECT_EQ(title.font, "16.Helv");
            WindowInfo ok{};
            platform::testing::ControlInfo(dlg, DID_OK, &ok);
            EXPECT_EQ(ok.style, WS_VISIBLE | BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP);
            EXPECT_EQ(WinWindowFromID(dlg, 4711), NULLHANDLE);
            // An id that belongs to no button here, so the result can only come from this call.
            WinDismissDlg(dlg, 77);
        },
        client_);
    EXPECT_EQ(result, 77u);
    EXPECT_EQ(seen, 6);
    EXPECT_EQ(platform::testing::FindDialog(kControlsDialog), NULLHANDLE) << "the dialog outlived WinDlgBox";
}

TEST_F(DialogTest, RadioButtonsAreExclusiveWithinTheirGroupAndCheckBoxesToggle)
{
    Run(kControlsDialog, [&](HWND dlg) {
        EXPECT_EQ(Input([&] { Click(dlg, kRadioA1); }), (std::vector<Notification>{{kRadioA1, BN_CLICKED}}));
        // Checks a button in the other group while A one is on, to show that exclusion stops at
        // the group's border.
        Input([&] { Click(dlg, kRadioB2); });
        EXPECT_TRUE(Checked(dlg, kRadioA1)) << "a click in group B changed group A";
        EXPECT_TRUE(Checked(dlg, kRadioB2));

        Input([&] { Click(dlg, kRadioA2); });
        EXPECT_FALSE(Checked(dlg, kRadioA1));
        EXPECT_TRUE(Checked(dlg, kRadioA2));
        EXPECT_TRUE(Checked(dlg, kRadioB2));

        // The program's check follows the same rule and reports nothing.
        EXPECT_TRUE(Input([&] { WinSendDlgItemMsg(dlg, kRadioB1, BM_SETCHECK, 1, 0); }).empty());
        EXPECT_TRUE(Checked(dlg, kRadioB1));
        EXPECT_FALSE(Checked(dlg, kRadioB2));
        EXPECT_TRUE(Checked(dlg, kRadioA2));

        EXPECT_EQ(Input([&] { Click(dlg, kCheck); }), (std::vector<Notification>{{kCheck, BN_CLICKED}}));
        EXPECT_TRUE(Checked(dlg, kCheck));
        Input([&] { Click(dlg, kCheck); });
        EXPECT_FALSE(Checked(dlg, kCheck));

        // A disabled control ignores the user until it is enabled.
        EXPECT_TRUE(Input([&] { Click(dlg, kDisabledCheck); }).empty());
        EXPECT_FALSE(Checked(dlg, kDisabledCheck));
        // The same click is repeated after enabling, which proves that the earlier one was refused
        // because of the state and not because it missed the control.
        WinEnableWindow(WinWindowFromID(dlg, kDisabledCheck), TRUE);
        Input([&] { Click(dlg, kDisabledCheck); });
        EXPECT_TRUE(Checked(dlg, kDisabledCheck));

        // A push button other than OK and Cancel is a command that does not end the dialog.
        EXPECT_EQ(Input([&] { Click(dlg, kApply); }), (std::vector<Notification>{{kApply, 0}}));
        // Not dispatched here: the click stays queued until the body returns, and the modal loop
        // then ends the dialog with it.
        Click(dlg, DID_OK);
    });
    // The OK click came after the last Input had cleared the list, so the command is its final
    // note, behind the one from kApply.
    EXPECT_EQ(s_notes.back(), (Notification{DID_OK, 0}));
}

TEST_F(DialogTest, SpinButtonsReportEveryChangeButNotTheSameValue)
{
    static const char* const kNames[] = {"Beginner", "Amateur", "Expert"};
    // Exactly one change is expected. A list with two equal entries, from a control that reports
    // twice, would fail the comparison.
    const auto change = [](USHORT id) { return std::vector<Notification>{{id, SPBN_CHANGE}}; };
    const std::vector<Notification> none;
    Run(kControlsDialog, [&](HWND dlg) {
        // The upper limit comes first, then the lower. A new spin button stands at 0, so the range
        // 1 to 10 moves it to 1, and that counts as a change.
        EXPECT_EQ(Input([&] { WinSendDlgItemMsg(dlg, kNumberSpin, SPBM_SETLIMITS, 10, 1); }), change(kNumberSpin))
            << "the value 0 moved to the lower limit";
        EXPECT_EQ(SpinNumber(dlg, kNumberSpin), 1);
        EXPECT_EQ(Input([&] { WinSendDlgItemMsg(dlg, kNumberSpin, SPBM_SETCURRENTVALUE, 5, 0); }), change(kNumberSpin));
        EXPECT_EQ(Input([&] { WinSendDlgItemMsg(dlg, kNumberSpin, SPBM_SETCURRENTVALUE, 5, 0); }), none);
        EXPECT_EQ(SpinNumber(dlg, kNumberSpin), 5);
        EXPECT_EQ(SpinText(dlg, kNumberSpin, 20), "5");

        // The user's arrows stop at the limits; a step that changes nothing reports nothing.
        EXPECT_EQ(Input([&] { Spin(dlg, kNumberSpin, +1); }), change(kNumberSpin));
        EXPECT_EQ(SpinNumber(dlg, kNumberSpin), 6);
        // Goes to the upper limit outside Input; its note is thrown away by the next Input, which
        // then sees only the arrow.
        WinSendDlgItemMsg(dlg, kNumberSpin, SPBM_SETCURRENTVALUE, 10, 0);
        EXPECT_EQ(Input([&] { Spin(dlg, kNumberSpin, +1); }), none);
        EXPECT_EQ(SpinNumber(dlg, kNumberSpin), 10);
        Input([&] { WinSendDlgItemMsg(dlg, kNumberSpin, SPBM_SETCURRENTVALUE, 42, 0); });
        EXPECT_EQ(SpinNumber(dlg, kNumberSpin), 10) << "a value beyond the limits is held at the limit";

        // The value is 0 before and after, so setting the array reports nothing although the text
        // shown becomes "Beginner".
        EXPECT_EQ(Input([&] { WinSendDlgItemMsg(dlg, kNameSpin, SPBM_SETARRAY, MPFROMP(kNames), 3); }), none);
        EXPECT_EQ(SpinText(dlg, kNameSpin, 20), "Beginner");
        EXPECT_EQ(Input([&] { WinSendDlgItemMsg(dlg, kNameSpin, SPBM_SETCURRENTVALUE, 2, 0); }), change(kNameSpin));
        EXPECT_EQ(SpinText(dlg, kNameSpin, 20), "Expert");
        EXPECT_EQ(SpinText(dlg, kNameSpin, 4), "Exp") << "the text is cut to the buffer, NUL included";
        EXPECT_EQ(SpinNumber(dlg, kNameSpin), 2);
        // Index 2 is the last of three names: the arrow up stops there and does not wrap round to
        // "Beginner".
        EXPECT_EQ(Input([&] { Spin(dlg, kNameSpin, +1); }), none);
        EXPECT_EQ(Input([&] { Spin(dlg, kNameSpin, -1); }), change(kNameSpin));
        EXPECT_EQ(SpinText(dlg, kNameSpin, 20), "Amateur");

        WindowInfo info{};
        platform::testing::ControlInfo(dlg, kNameSpin, &info);
        // Fatal, because the next check reads element 1 of the array.
        ASSERT_EQ(info.spinArray.size(), 3u);
        EXPECT_STREQ(info.spinArray[1], "Amateur");
        EXPECT_EQ(info.spinValue, 1);

        // A disabled spin button ignores the arrows, but the program still sets it.
        WinEnableWindow(WinWindowFromID(dlg, kNameSpin), FALSE);
        EXPECT_EQ(Input([&] { Spin(dlg, kNameSpin, -1); }), none);
        EXPECT_EQ(Input([&] { WinSendDlgItemMsg(dlg, kNameSpin, SPBM_SETCURRENTVALUE, 0, 0); }), change(kNameSpin));
        platform::testing::PressEscape(dlg);
    });
}

// Coupled spin buttons, each setting the other on a change, settle instead of looping.
TEST_F(DialogTest, CoupledSpinButtonsSettle)
{
    static const char* const kNames[] = {"Low", "Mid", "High"};
    // Static so that the lambda below needs no capture and still converts to a dialog procedure.
    // The assignment that follows resets it, as the initializer runs only once even when the test
    // is repeated.
    static int s_changes = 0;
    s_changes = 0;
    const auto coupled = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == WM_INITDLG) {
            WinSendDlgItemMsg(hwnd, kNumberSpin, SPBM_SETLIMITS, 10, 1);
            WinSendDlgItemMsg(hwnd, kNameSpin, SPBM_SETARRAY, MPFROMP(kNames), 3);
            WinSendDlgItemMsg(hwnd, kNameSpin, SPBM_SETCURRENTVALUE, 1, 0);
            // The messages are sent, not posted, so the whole chain of changes has run by the time
            // each call returns and the count can be checked right after.
            WinSendDlgItemMsg(hwnd, kNumberSpin, SPBM_SETCURRENTVALUE, 5, 0);
            // limits (0 → 1), name 1, the number it sets (6), number 5; nothing echoes back
            EXPECT_EQ(s_changes, 4);
            LONG number = 0, name = 0;
            WinSendDlgItemMsg(hwnd, kNumberSpin, SPBM_QUERYVALUE, MPFROMP(&number), 0);
            WinSendDlgItemMsg(hwnd, kNameSpin, SPBM_QUERYVALUE, MPFROMP(&name), 0);
            EXPECT_EQ(number, 5);
            EXPECT_EQ(name, 1);
            WinDismissDlg(hwnd, DID_OK);
        } else if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == SPBN_CHANGE) {
            // Each change sets the other control before it returns, so an endless echo would nest
            // deeper and deeper. Returning at 20 without setting anything turns that into a plain
            // failure.
            if (++s_changes >= 20) {
                ADD_FAILURE() << "the spin buttons keep setting each other";
                return 0;
            }
            LONG value = 0;
            WinSendDlgItemMsg(hwnd, SHORT1FROMMP(mp1), SPBM_QUERYVALUE, MPFROMP(&value), 0);
            // The two formulas agree, which is why the echo dies out: name 1 sets number 1 * 4 + 2
            // = 6, and 6 gives back (6 - 1) / 4 = 1, which is no change. Number 5 also gives 1, so
            // the name stays and 5 is not overwritten. The results stay within 0 to 2 and 2 to 10.
            if (SHORT1FROMMP(mp1) == kNumberSpin)
                WinSendDlgItemMsg(hwnd, kNameSpin, SPBM_SETCURRENTVALUE, (value - 1) / 4, 0);
            else
                WinSendDlgItemMsg(hwnd, kNumberSpin, SPBM_SETCURRENTVALUE, value * 4 + 2, 0);
        }
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    };
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, coupled, 0, kControlsDialog, nullptr), DID_OK);
    EXPECT_GT(s_changes, 0);
}

TEST_F(DialogTest, EscapeAndOkEndTheDialogWithTheirIds)
{
    EXPECT_EQ(Run(kPlainDialog, [](HWND dlg) { platform::testing::PressEscape(dlg); }), DID_CANCEL);
    EXPECT_EQ(Run(kPlainDialog, [](HWND dlg) { Click(dlg, DID_OK); }), DID_OK);
    int marker = 0;
    s_body = nullptr;
    // Uses its own procedure, because Run passes no creation parameters. The pointer given as the
    // last argument arrives in the second parameter of WM_INITDLG, and writing through it proves
    // that it is the same one.
    WinDlgBox(
        HWND_DESKTOP, HWND_DESKTOP,
        [](HWND h, ULONG m, MPARAM a, MPARAM b) -> MRESULT {
            if (m == WM_INITDLG) {
                *static_cast<int*>(PVOIDFROMMP(b)) = 1;
                WinDismissDlg(h, DID_OK);
            }
            return WinDefDlgProc(h, m, a, b);
        },
        0, kPlainDialog, &marker);
    EXPECT_EQ(marker, 1) << "WM_INITDLG did not carry the creation parameters";
    // 0xFFFF is DID_ERROR, which tells a dialog that could not be opened from one that was
    // dismissed with an id.
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, DlgProc, 0, 999, nullptr), 0xFFFFu) << "no such template";
}

TEST_F(DialogTest, ModalLoopOnTheMainThreadServesOtherWindowsUntilDismissed)
{
    CreateShownWindow(200, 100);
    constexpr ULONG WM_PING = 0x1000;
    struct Ping {
        HWND client;
    } ping{client_};
    // Static for the same reason as the message number is constexpr: the handler below reads both
    // without a capture.
    static HWND s_dialog = NULLHANDLE;
    s_onMessage = [](HWND, ULONG msg, MPARAM, MPARAM) {
        if (msg == WM_PING)  // from another thread, dispatched by the dialog's loop
            WinDismissDlg(s_dialog, 55);
    };
    const ULONG result = Run(kPlainDialog, [&](HWND dlg) {
        // Set before the thread exists, since the handler needs the handle as soon as the ping is
        // dispatched.
        s_dialog = dlg;
        TID tid = 0;
        DosCreateThread(
            &tid,
            [](uintptr_t arg) {
                // The pause gives the modal loop time to start. An early ping would do no harm, as
                // it is posted and waits in the main thread's queue.
                DosSleep(5);
                // Goes to the client window and not to the dialog, so the dialog ends only if its
                // loop also dispatches messages for other windows of the thread. The argument
                // points to a local of the test, which lives on because Run waits for this
                // message.
                WinPostMsg(reinterpret_cast<Ping*>(arg)->client, WM_PING, 0, 0);
            },
            reinterpret_cast<uintptr_t>(&ping), 0, 65536);
        EXPECT_EQ(platform::testing::DialogOnThread(platform::CurrentThreadId()), dlg);
    });
    EXPECT_EQ(result, 55u);
    EXPECT_EQ(CountReceived(WM_PING), 1);
    EXPECT_GE(CountReceived(WM_PAINT), 1) << "the frame's first paint waited for the dialog";
}

TEST_F(DialogTest, QuitDuringTheDialogEndsItAndReachesTheOuterLoop)
{
    CreateShownWindow(200, 100);
    // The body dismisses nothing: closing the frame is the only thing that can end this dialog.
    Run(kPlainDialog, [&](HWND) { platform::testing::Close(frame_); });
    QMSG msg{};
    int guard = 0;
    // WinGetMsg returns FALSE for WM_QUIT, so leaving this loop shows that the modal loop passed
    // the quit on and did not swallow it. Up to nine other messages may come first; the tenth
    // fails the test.
    while (WinGetMsg(hab_, &msg, 0, 0, 0))
        ASSERT_LT(++guard, 10);
    EXPECT_EQ(msg.msg, WM_QUIT);
}

TEST_F(DialogTest, DialogOnASecondThreadRunsWhileTheMainThreadGoesOn)
{
    CreateShownWindow(200, 100);
    struct Shared {
        HWND owner;
        // Written by the dialog's thread and read by the main one. It starts at 0, which differs
        // from DID_OK, so 0 means that the dialog is still open.
        std::atomic<ULONG> result{0};
    } shared{client_};
    const PFNTHREAD openDialog = [](uintptr_t arg) {
        auto* s = reinterpret_cast<Shared*>(arg);
        // A thread needs a message queue of its own before it can run a dialog, because the modal
        // loop reads the queue of the calling thread.
        const HAB hab = WinInitialize(0);
        const HMQ hmq = WinCreateMsgQueue(hab, 0);
        // The default procedure is enough here, as it ends the dialog on OK by itself.
        s->result = WinDlgBox(HWND_DESKTOP, s->owner, WinDefDlgProc, 0, kPlainDialog, nullptr);
        WinDestroyMsgQueue(hmq);
    };
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(&tid, openDialog, reinterpret_cast<uintptr_t>(&shared), 0, 65536), NO_ERROR);

    // The new thread opens the dialog in its own time, so a single lookup right after starting it
    // could come too early.
    const HWND dialog = platform::testing::WaitForDialog(kPlainDialog);
    ASSERT_NE(dialog, NULLHANDLE);
    EXPECT_EQ(platform::testing::DialogOnThread(tid), dialog);
    EXPECT_EQ(WinQueryWindow(dialog, QW_OWNER), frame_);
    // The main thread's own window is served meanwhile.
    platform::testing::DoubleClick(client_, 5, 6);
    DispatchPending();
    EXPECT_EQ(CountReceived(WM_BUTTON1DBLCLK), 1);
    EXPECT_EQ(shared.result.load(), 0u);

    Click(dialog, DID_OK);  // applied on the dialog's thread
    // Waits before the result is read, and before shared, which the thread uses through a pointer,
    // goes out of scope.
    DosWaitThread(&tid, DCWW_WAIT);
    EXPECT_EQ(shared.result.load(), DID_OK);
    EXPECT_EQ(platform::testing::FindDialog(kPlainDialog), NULLHANDLE);
}

}  // namespace

// Another thread may destroy a dialog while WinDlgBox is still building it: the call then ends
// with DID_ERROR (0xFFFF) instead of reading the record that is gone.
TEST_F(DialogTest, DialogDestroyedWhileItIsBuiltEndsTheCall)
{
    // Stateless, as the destroying thread calls it too (WM_DESTROY).
    const PFNWP dismissAtInit = [](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> MRESULT {
        // Ends the dialog as early as possible, so the calls are short and the main loop can make
        // many of them for the other thread to hit.
        if (msg == WM_INITDLG)
            WinDismissDlg(hwnd, DID_OK);
        return 0;
    };
    std::atomic<bool> done{false};
    std::atomic<int> destroyed{0};
    std::thread destroyer([&] {
        // Looks for the dialog by its template and destroys it by handle. It may be gone between
        // the two steps, so only a successful WinDestroyWindow is counted.
        while (!done.load())
            if (const HWND dialog = platform::testing::FindDialog(kControlsDialog); dialog && WinDestroyWindow(dialog))
                destroyed.fetch_add(1);
    });
    // On a busy machine the destroyer may not run for a long while: the calls go on until it has
    // destroyed some dialog, within a generous time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int opened = 0;
    // Three ways to stop: 200 dialogs destroyed, 20000 calls made with at least one destroyed, or
    // the deadline passed. With none destroyed, the number of calls sets no limit and only the
    // time does.
    for (; destroyed.load() < 200 && (opened < 20000 || destroyed.load() == 0) &&
           std::chrono::steady_clock::now() < deadline;
         ++opened) {
        // Both results are right, depending on who comes first: DID_OK when the dialog dismissed
        // itself, DID_ERROR when the other thread destroyed it during the call.
        const ULONG result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, dismissAtInit, 0, kControlsDialog, nullptr);
        ASSERT_TRUE(result == DID_OK || result == 0xFFFF) << result;  // 0xFFFF: DID_ERROR
    }
    // Has to come before the join, as the thread loops until it sees this flag.
    done.store(true);
    destroyer.join();
    // Without a single hit the loop would have tested nothing but ordinary dialogs, so that counts
    // as a failure too.
    EXPECT_GT(destroyed.load(), 0) << "no dialog was destroyed in " << opened << " calls";
}
