// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs: widgets built from the core's records, input through the core, modality and threads.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <vector>

#include "qt_test_support.h"
#include "tests/support/platform_testing.h"

using namespace qt_test;

namespace {

struct Note {
    USHORT id;
    USHORT code;
    bool operator==(const Note&) const = default;
};

std::mutex g_mutex;
std::vector<Note> g_notes;  // guarded by g_mutex
std::atomic<HWND> g_dialog{0};
std::atomic<ULONG> g_result{0};
std::atomic<bool> g_running{false};
std::atomic<int> g_ownerMessages{0};

constexpr ULONG WM_TEST_PING = 0x1234;

std::vector<Note> Notes()
{
    std::lock_guard lock(g_mutex);
    return g_notes;
}

MRESULT TestDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (AnswerSync(msg, mp1))
        return 0;
    if (msg == WM_INITDLG) {
        WinSendDlgItemMsg(hwnd, IDC_LEVEL, SPBM_SETARRAY, MPFROMP(kLevelNames), MPFROMLONG(3));
        WinSendDlgItemMsg(hwnd, IDC_LEVEL, SPBM_SETCURRENTVALUE, MPFROMLONG(1), 0);
        WinSendDlgItemMsg(hwnd, IDC_DEPTH, SPBM_SETLIMITS, MPFROMLONG(10), MPFROMLONG(1));
        WinSendDlgItemMsg(hwnd, IDC_DEPTH, SPBM_SETCURRENTVALUE, MPFROMLONG(5), 0);
        WinSendDlgItemMsg(hwnd, IDC_FIRST, BM_SETCHECK, MPFROMSHORT(1), 0);
        std::lock_guard lock(g_mutex);
        g_notes.clear();  // the values set above are not the user's
    } else if (msg == WM_CONTROL) {
        std::lock_guard lock(g_mutex);
        g_notes.push_back({SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT OwnerWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_TEST_PING)
        ++g_ownerMessages;
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void DialogThread(uintptr_t owner)
{
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    g_running = true;
    g_result = WinDlgBox(HWND_DESKTOP, static_cast<HWND>(owner), TestDlgProc, 0, ID_DIALOG, nullptr);
    g_running = false;
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

// A frame on the main thread owns a dialog that runs on a second thread.
class QtDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureFront();
        g_ownerMessages = 0;
        g_result = 0;
        WinRegisterClass(0, "OWNER_CLASS", OwnerWndProc, CS_SIZEREDRAW, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
        frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "OWNER_CLASS", "Owner", 4, 0, 0, &client_);
        WinSetWindowPos(frame_, HWND_TOP, 50, 50, 600, 400, SWP_SIZE | SWP_MOVE | SWP_SHOW);
        ASSERT_TRUE(PumpUntil([&] { return FrameWidget(frame_) && FrameWidget(frame_)->isVisible(); }));
    }
    void TearDown() override
    {
        if (tid_) {
            DosKillThread(tid_);
            PumpFor(std::chrono::milliseconds(0));
        }
        WinDestroyWindow(frame_);
        EXPECT_TRUE(PumpUntil([&] { return FrameWidget(frame_) == nullptr && DialogWidget(dialog_) == nullptr; }));
    }

    // Starts the dialog on a second thread and waits until its widget is on screen.
    void OpenDialog()
    {
        ASSERT_EQ(DosCreateThread(&tid_, DialogThread, client_, 0, 65536), NO_ERROR);
        dialog_ = platform::testing::WaitForDialog(ID_DIALOG);
        ASSERT_NE(dialog_, NULLHANDLE);
        ASSERT_TRUE(PumpUntil([&] {
            widget_ = DialogWidget(dialog_);
            return widget_ && widget_->isVisible();
        }));
    }

    template <class W>
    W* Control(ULONG id)
    {
        QWidget* widget = widget_->Control(WinWindowFromID(dialog_, id));
        auto* typed = dynamic_cast<W*>(widget);
        EXPECT_NE(typed, nullptr) << "control " << id;
        return typed;
    }

    // The record's geometry, turned to Qt's y down within the dialog.
    QRect RecordRect(ULONG id)
    {
        WindowInfo info{};
        EXPECT_TRUE(platform::testing::ControlInfo(dialog_, id, &info));
        return QRect(info.pos.x, ClientSize().height() - (info.pos.y + info.pos.cy), info.pos.cx, info.pos.cy);
    }

    // The dialog's record is its frame; the client area is that less the decorations.
    QSize ClientSize()
    {
        WindowInfo info{};
        EXPECT_TRUE(QueryWindowInfo(dialog_, &info));
        return QSize(info.pos.cx - info.decorationCx, info.pos.cy - info.decorationCy);
    }

    bool CoreChecked(ULONG id)
    {
        WindowInfo info{};
        platform::testing::ControlInfo(dialog_, id, &info);
        return info.checked != FALSE;
    }

    void EndDialog()
    {
        ASSERT_TRUE(PumpUntil([] { return !g_running; }));
        DosWaitThread(&tid_, DCWW_WAIT);
        tid_ = 0;
        EXPECT_TRUE(PumpUntil([&] { return DialogWidget(dialog_) == nullptr; }));
    }

    HWND frame_ = 0, client_ = 0, dialog_ = 0;
    TID tid_ = 0;
    platform::qt::DialogWindow* widget_ = nullptr;
};

TEST_F(QtDialogTest, WidgetsHaveTheTextsStatesAndGeometryOfTheRecords)
{
    OpenDialog();
    // Once shown, the record holds the frame as the window system placed it.
    ASSERT_TRUE(PumpUntil([&] {
        RECTL frame{};
        WinQueryWindowRect(dialog_, &frame);
        return widget_->frameGeometry().size() == QSize(frame.xRight, frame.yTop);
    }));
    const QSize size = ClientSize();
    EXPECT_EQ(widget_->size(), size);
    EXPECT_EQ(widget_->minimumSize(), widget_->maximumSize());
    EXPECT_EQ(widget_->windowTitle(), QString::fromUtf8("Settings \xC3\x9F..."));
    // A title bar and a close button only.
    EXPECT_TRUE(widget_->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(widget_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(widget_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(widget_->windowModality(), Qt::WindowModal);
    EXPECT_EQ(widget_->parentWidget(), FrameWidget(frame_));  // the owner rule: the client's frame

    // Dialog units are the dialog font's: a quarter of its average width, an eighth of its height.
    const QFontMetricsF metrics(widget_->font());
    EXPECT_NEAR(size.width(), 220 * metrics.averageCharWidth() / 4, 1.0);
    EXPECT_NEAR(size.height(), 82 * metrics.height() / 8, 1.0);

    for (const ULONG id : {IDC_LABEL, IDC_GROUP, IDC_FIRST, IDC_SECOND, IDC_CHECK, IDC_LEVEL, IDC_DEPTH, IDC_DISABLED,
                           DID_OK, DID_CANCEL})
        EXPECT_EQ(widget_->Control(WinWindowFromID(dialog_, id))->geometry(), RecordRect(id)) << "control " << id;

    auto* label = Control<QLabel>(IDC_LABEL);
    EXPECT_EQ(label->text(), "Big red");
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label->font().pointSize(), 12);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Control<QGroupBox>(IDC_GROUP)->title(), "Choose one...");

    auto* first = Control<QRadioButton>(IDC_FIRST);
    auto* second = Control<QRadioButton>(IDC_SECOND);
    EXPECT_EQ(first->text(), "&First");
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_FALSE(first->autoExclusive());
    EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus);  // the group box's WS_TABSTOP
    EXPECT_EQ(second->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(Control<QCheckBox>(IDC_CHECK)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(Control<QGroupBox>(IDC_GROUP)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Control<QCheckBox>(IDC_CHECK)->text(), "Think && check");
    EXPECT_FALSE(Control<QCheckBox>(IDC_DISABLED)->isEnabled());
    EXPECT_EQ(Control<QSpinBox>(IDC_LEVEL)->text(), "Amateur");
    EXPECT_EQ(Control<QSpinBox>(IDC_DEPTH)->text(), "5");
    auto* ok = Control<QPushButton>(DID_OK);
    EXPECT_EQ(ok->text(), "&Ok");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(Control<QPushButton>(DID_CANCEL)->isDefault());

    // Pictures take their own size, growing up and to the right from the control's lower left.
    auto* icon = Control<QLabel>(IDC_ICON);
    EXPECT_EQ(icon->pixmap().toImage().pixel(0, 0), 0xFFFFFF00u);  // the 32 × 32 image
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    auto* picture = Control<QLabel>(IDC_PICTURE);
    EXPECT_EQ(picture->pixmap().size(), QSize(24, 36));
    EXPECT_GE(picture->height(), 36);
    EXPECT_EQ(picture->geometry().bottom(), RecordRect(IDC_PICTURE).bottom());
    EXPECT_EQ(picture->x(), RecordRect(IDC_PICTURE).x());
}

TEST_F(QtDialogTest, RadioClickGoesThroughTheCoreAndTheGroupStaysExclusive)
{
    OpenDialog();
    auto* first = Control<QRadioButton>(IDC_FIRST);
    auto* second = Control<QRadioButton>(IDC_SECOND);
    QTest::mouseClick(second, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return second->isChecked() && !first->isChecked(); }));
    EXPECT_TRUE(CoreChecked(IDC_SECOND));
    EXPECT_FALSE(CoreChecked(IDC_FIRST));

    // A click on the checked radio button keeps it checked; the check box toggles, by the core.
    QTest::mouseClick(second, Qt::LeftButton);
    auto* check = Control<QCheckBox>(IDC_CHECK);
    QTest::mouseClick(check, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return Notes().size() >= 3 && check->isChecked(); }));
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(CoreChecked(IDC_CHECK));
    const std::vector<Note> expected = {{IDC_SECOND, BN_CLICKED}, {IDC_SECOND, BN_CLICKED}, {IDC_CHECK, BN_CLICKED}};
    EXPECT_EQ(Notes(), expected);

    // A disabled control takes no clicks at all.
    QTest::mouseClick(Control<QCheckBox>(IDC_DISABLED), Qt::LeftButton);
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(Notes().size(), 3u);
}

TEST_F(QtDialogTest, SpinArrowsReachTheCoreWhichNotifiesTheDialogProcedure)
{
    OpenDialog();
    auto* level = Control<QSpinBox>(IDC_LEVEL);
    auto* depth = Control<QSpinBox>(IDC_DEPTH);
    QTest::keyClick(level, Qt::Key_Up);
    ASSERT_TRUE(PumpUntil([&] { return level->text() == "Expert"; }));
    QTest::keyClick(level, Qt::Key_Up);  // at the last entry: nothing changes, nothing is said
    QTest::keyClick(depth, Qt::Key_Down);
    ASSERT_TRUE(PumpUntil([&] { return depth->text() == "4"; }));
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(level->text(), "Expert");
    const std::vector<Note> expected = {{IDC_LEVEL, SPBN_CHANGE}, {IDC_DEPTH, SPBN_CHANGE}};
    EXPECT_EQ(Notes(), expected);

    LONG value = 0;
    WinSendDlgItemMsg(dialog_, IDC_DEPTH, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    EXPECT_EQ(value, 4);
}

TEST_F(QtDialogTest, KeysAndButtonsEndTheDialogWhileTheMainThreadGoesOn)
{
    struct Case {
        const char* how;
        ULONG result;
    };
    for (const Case c : {Case{"escape", DID_CANCEL}, Case{"enter", DID_OK}, Case{"cancel button", DID_CANCEL}}) {
        SCOPED_TRACE(c.how);
        OpenDialog();
        // The main thread's own windows are served while the dialog runs on its thread.
        WinPostMsg(client_, WM_TEST_PING, 0, 0);
        ASSERT_TRUE(PumpUntil([] { return g_ownerMessages > 0; }));
        g_ownerMessages = 0;
        if (std::string_view(c.how) == "escape")
            QTest::keyClick(widget_, Qt::Key_Escape);
        else if (std::string_view(c.how) == "enter")
            QTest::keyClick(widget_, Qt::Key_Return);
        else
            QTest::mouseClick(Control<QPushButton>(DID_CANCEL), Qt::LeftButton);
        EndDialog();
        EXPECT_EQ(g_result.load(), c.result);
    }
}

TEST_F(QtDialogTest, ArrowsChooseWithinAGroupTabGoesFromGroupToGroupEnterPressesTheFocusedButton)
{
    OpenDialog();
    auto* first = Control<QRadioButton>(IDC_FIRST);
    auto* second = Control<QRadioButton>(IDC_SECOND);
    const auto focus = [&] { return widget_->focusWidget(); };
    const auto key = [&](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), static_cast<Qt::Key>(k), modifiers);
        SyncWithDialog(dialog_);  // the dialog thread has handled what the key caused
    };
    ASSERT_EQ(focus(), first);  // the group's checked button takes the group's tab stop

    // The arrows go round the radio buttons of the group and choose the one they land on.
    key(Qt::Key_Down);
    EXPECT_EQ(focus(), second);
    EXPECT_TRUE(CoreChecked(IDC_SECOND));
    EXPECT_FALSE(CoreChecked(IDC_FIRST));
    key(Qt::Key_Down);
    EXPECT_EQ(focus(), first);
    EXPECT_TRUE(CoreChecked(IDC_FIRST));
    key(Qt::Key_Left);
    EXPECT_TRUE(CoreChecked(IDC_SECOND));
    EXPECT_EQ((Notes()),
              (std::vector<Note>{{IDC_SECOND, BN_CLICKED}, {IDC_FIRST, BN_CLICKED}, {IDC_SECOND, BN_CLICKED}}));

    // Tab goes on to the next group and comes back to the group's checked button; disabled
    // controls and pictures are passed over, and the end wraps round.
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), Control<QCheckBox>(IDC_CHECK));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), second);
    std::vector<QWidget*> visited;
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Tab);
        visited.push_back(focus());
    }
    const std::vector<QWidget*> expected = {Control<QCheckBox>(IDC_CHECK),    Control<QSpinBox>(IDC_LEVEL),
                                            Control<QSpinBox>(IDC_DEPTH),     Control<QPushButton>(DID_OK),
                                            Control<QPushButton>(DID_CANCEL), second};
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(CoreChecked(IDC_SECOND)) << "Tab moves the focus only";

    // Enter on a radio button presses the default button; on a push button, that button.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Left);  // from Cancel to Ok, the push buttons of the last group
    EXPECT_EQ(focus(), Control<QPushButton>(DID_OK));
    key(Qt::Key_Right);
    EXPECT_EQ(focus(), Control<QPushButton>(DID_CANCEL));
    key(Qt::Key_Return);
    EndDialog();
    EXPECT_EQ(g_result.load(), DID_CANCEL);
}

TEST_F(QtDialogTest, AMinimisedDialogComesBackWithItsOwner)
{
    OpenDialog();
    FrameWidget(frame_)->setWindowState(Qt::WindowMinimized);
    widget_->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(PumpUntil([&] { return !widget_->isMinimized() && !FrameWidget(frame_)->isMinimized(); }));
    EXPECT_TRUE(widget_->isVisible());
}

TEST_F(QtDialogTest, ClosingTheDialogWindowCancelsIt)
{
    OpenDialog();
    widget_->close();
    EndDialog();
    EXPECT_EQ(g_result.load(), DID_CANCEL);
}

TEST_F(QtDialogTest, StoppingTheThreadTakesItsDialogAway)
{
    OpenDialog();
    EXPECT_EQ(DosKillThread(tid_), NO_ERROR);
    tid_ = 0;
    EXPECT_TRUE(PumpUntil([&] { return DialogWidget(dialog_) == nullptr; }));
}

TEST_F(QtDialogTest, DialogOnTheMainThreadRunsInItsNestedLoop)
{
    // The dialog blocks this thread in WinDlgBox; what the user does arrives from Qt's events.
    int step = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const HWND dialog = platform::testing::FindDialog(ID_DIALOG);
        platform::qt::DialogWindow* widget = DialogWidget(dialog);
        if (!widget || !widget->isVisible())
            return;
        if (step == 0) {
            WinPostMsg(client_, WM_TEST_PING, 0, 0);
            ++step;
        } else if (step == 1 && g_ownerMessages > 0) {
            QTest::keyClick(widget, Qt::Key_Escape);
            ++step;
        }
    });
    timer.start(5);
    const ULONG result = WinDlgBox(HWND_DESKTOP, client_, TestDlgProc, 0, ID_DIALOG, nullptr);
    EXPECT_EQ(result, DID_CANCEL);
    EXPECT_EQ(g_ownerMessages.load(), 1);
}

// The main thread's own dialog opens over one that another thread shows on the same frame, and
// the window manager puts the other thread's dialog on top. Each answers the keys it is given:
// the other thread's first, then the main thread's, which shows once the first has gone.
TEST_F(QtDialogTest, DialogsOfTwoThreadsOnOneFrameEachAnswer)
{
    OpenDialog();
    platform::qt::DialogWindow* const other = widget_;
    const auto ownDialog = [&]() -> platform::qt::DialogWindow* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<platform::qt::DialogWindow*>(w); d && d->Hwnd() != dialog_)
                return d;
        return nullptr;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int step = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        platform::qt::DialogWindow* own = ownDialog();
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "stuck at step " << step;
            WinDismissDlg(dialog_, DID_CANCEL);
            if (own)
                WinDismissDlg(own->Hwnd(), DID_OK);
            timer.stop();
        } else if (step == 0 && own) {
            other->raise();
            other->activateWindow();
            QTest::keyClick(other->windowHandle(), Qt::Key_Return);  // as the window system delivers it
            ++step;
        } else if (step == 1 && !g_running && own->isVisible()) {
            QTest::keyClick(own->windowHandle(), Qt::Key_Escape);
            ++step;
        }
    });
    timer.start(5);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, client_, TestDlgProc, 0, ID_DIALOG, nullptr), DID_CANCEL);
    EndDialog();
    EXPECT_EQ(g_result.load(), DID_OK);
}

}  // namespace
