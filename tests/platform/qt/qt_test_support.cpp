// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_test_support.h"

#include <atomic>
#include <thread>

#include "platform/core/front.h"
#include "platform/qt/qt_front.h"
#include "platform/templates.h"
#include "tests/support/platform_testing.h"

// The resources of the Qt tests, at the end of this file.
extern const ResourceTable kQtTestResources;

namespace qt_test {

const char* const kLevelNames[3] = {"Beginner", "Amateur", "Expert"};

// The flag is a plain static without a lock, so calls belong on one thread. Whichever thread makes
// the first call gets the anchor block and the queue; later calls return at once.
void EnsureFront()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InstallResources(kQtTestResources);
    // A QApplication refers to argc and argv for as long as it lives, so they are static and
    // outlast this call. The name is a writable array because argv holds char*, not const char*.
    static int argc = 1;
    static char name[] = "platform_qt_test";
    static char* argv[] = {name, nullptr};
    InstallQtFront(argc, argv);
    const HAB hab = WinInitialize(0);
    WinCreateMsgQueue(hab, 0);
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Handles Qt's events for at most 5 ms, so a steady stream of them cannot keep the queue's
        // messages or the deadline from their turn.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        platform::testing::DispatchPending();
        // Tested before the deadline: even a zero timeout gets one full round, and a condition
        // that comes true in the last round still counts as success.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        // Gives other threads, such as one running a dialog, time to work instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PumpFor(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    // The condition itself ends the wait; the timeout lies a second later and is just a backstop.
    // For 20 ms the condition holds after 20 ms, while the timeout would strike at 1020 ms.
    PumpUntil([&] { return std::chrono::steady_clock::now() > end; }, time + std::chrono::seconds(1));
}

namespace {

// Lies above WM_USER, the range left to applications, so it does not clash with a system message.
constexpr ULONG WM_TEST_SYNC = WM_USER + 0x7E5;
std::atomic<intptr_t> g_lastSync{0};  // the ticket of the sync that a dialog thread answered last

}  // namespace

// Runs on the dialog's thread and hands the ticket back through the atomic that SyncWithDialog
// polls. For any other message it returns false and changes nothing.
bool AnswerSync(ULONG msg, MPARAM mp1)
{
    if (msg != WM_TEST_SYNC)
        return false;
    g_lastSync.store(reinterpret_cast<intptr_t>(mp1));
    return true;
}

bool SyncWithDialog(HWND dialog, std::chrono::milliseconds timeout)
{
    // A plain static, so syncs are to be started from one thread. The third sync waits for ticket
    // 3; a late answer with 2 leaves it waiting.
    static intptr_t tickets = 0;  // never reused, so an answer to an earlier sync cannot match
    const intptr_t ticket = ++tickets;
    if (!WinPostMsg(dialog, WM_TEST_SYNC, reinterpret_cast<MPARAM>(ticket), 0))
        return false;
    WindowInfo info;
    // The wait also ends when the dialog's window is gone, so the ticket is compared once more to
    // tell an answer from a vanished dialog.
    const bool answered =
        PumpUntil([&] { return g_lastSync.load() == ticket || !QueryWindowInfo(dialog, &info); }, timeout) &&
        g_lastSync.load() == ticket;
    // What the dialog thread changed in the window (a control enabled, a check moved) was handed
    // to the GUI thread before it answered: one more round of Qt's events shows it.
    QCoreApplication::processEvents();
    return answered;
}

// Finds the widget by searching Qt's top-level widgets for a FrameWindow with this handle; nullptr
// when there is none. Qt's widgets belong to the GUI thread, so call it there.
platform::qt::FrameWindow* FrameWidget(HWND frame)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<platform::qt::FrameWindow*>(w); f && f->Hwnd() == frame)
            return f;
    return nullptr;
}

// The same search as FrameWidget, for DialogWindow.
platform::qt::DialogWindow* DialogWidget(HWND dialog)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<platform::qt::DialogWindow*>(w); d && d->Hwnd() == dialog)
            return d;
    return nullptr;
}

}  // namespace qt_test

// ---- the resources of this test executable ----------------------------------------------------

namespace {

using namespace qt_test;

constexpr MenuItemTemplate kGameItems[] = {
    {IDM_NEW, "~New", MIS_TEXT, 0, {}, MenuKey::New},
    {MIT_END, nullptr, MIS_SEPARATOR, MIA_DISABLED, {}},
    {IDM_SETTINGS, "Se~ttings", MIS_TEXT, 0, {}, MenuKey::Text, "Ctrl+T"},
    {IDM_CHECKITEM, "~Check", MIS_TEXT | MIS_CHECKABLE, 0, {}},
    {IDM_QUIT, "~Quit", MIS_TEXT, 0, {}, MenuKey::Quit},
};
constexpr MenuItemTemplate kHelpItems[] = {
    {IDM_GENERALHELP, "~General help", MIS_TEXT, MIA_DISABLED, {}},
    {MIT_END, nullptr, MIS_SEPARATOR, MIA_DISABLED, {}},
    {IDM_ABOUT, "~About", MIS_TEXT, 0, {}},
};
constexpr MenuItemTemplate kBar[] = {
    {IDM_GAME, "~Game", MIS_TEXT | MIS_SUBMENU, 0, kGameItems},
    {IDM_HELP, "~Help", MIS_TEXT | MIS_SUBMENU, 0, kHelpItems},
};
constexpr MenuTemplate kMenus[] = {{ID_FRAME, kBar}};

constexpr ULONG kStatic = WS_VISIBLE;
// Dialog coordinates grow upwards, so First at y 40 stands above Second at y 28, and the group box
// from 20 to 62 encloses both. A group runs from one WS_GROUP to the next: the one on IDC_CHECK
// ends the radio buttons' group.
constexpr DlgControlTemplate kControls[] = {
    {IDC_LABEL, WC_STATIC, kStatic | SS_TEXT | WS_GROUP, 6, 66, 80, 10, "Big red", 0, 0xFF0000, "12.Helv"},
    // The group box holds the group's tab stop, which its first radio button takes over.
    {IDC_GROUP, WC_STATIC, kStatic | SS_GROUPBOX | WS_GROUP | WS_TABSTOP, 4, 20, 90, 42, "Choose one..."},
    {IDC_FIRST, WC_BUTTON, kStatic | BS_AUTORADIOBUTTON, 10, 40, 70, 10, "~First"},
    {IDC_SECOND, WC_BUTTON, kStatic | BS_AUTORADIOBUTTON, 10, 28, 70, 10, "Second"},
    {IDC_CHECK, WC_BUTTON, kStatic | BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 100, 50, 80, 10, "Think & check"},
    {IDC_LEVEL, WC_SPINBUTTON, kStatic | SPBS_MASTER | SPBS_READONLY | WS_TABSTOP, 100, 34, 70, 12, nullptr},
    {IDC_DEPTH, WC_SPINBUTTON, kStatic | SPBS_MASTER | SPBS_READONLY | WS_TABSTOP, 176, 34, 30, 12, nullptr},
    {IDC_DISABLED, WC_BUTTON, kStatic | BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED, 100, 66, 80, 10, "Never"},
    {IDC_ICON, WC_STATIC, kStatic | SS_ICON | WS_GROUP, 186, 60, 20, 16, nullptr, ID_RESULT_ICON},
    {IDC_PICTURE, WC_STATIC, kStatic | SS_BITMAP | WS_GROUP, 186, 4, 20, 16, nullptr, ID_PICTURE},
    {DID_OK, WC_BUTTON, kStatic | BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP, 4, 4, 40, 14, "~Ok"},
    {DID_CANCEL, WC_BUTTON, kStatic | BS_PUSHBUTTON | WS_TABSTOP, 50, 4, 40, 14, "~Cancel"},
};
constexpr DlgTemplate kDialogs[] = {
    {ID_DIALOG, "Settings \xC3\x9F...", WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER,
     FCF_TITLEBAR | FCF_NOBYTEALIGN, 10, 10, 220, 82, kControls},
};

// Flat-coloured pictures whose sizes tell them apart.
struct Pixels {
    // Room for the largest picture; smaller ones use the beginning: 32 × 32 takes 1024 of the 1600
    // pixels, 24 × 36 takes 864.
    uint32_t data[40 * 40];
    constexpr explicit Pixels(uint32_t colour) : data{}
    {
        for (uint32_t& p : data)
            p = colour;
    }
};
constexpr Pixels kBlue(0xFF0000FF), kGreen(0xFF00FF00), kYellow(0xFFFFFF00), kPurple(0xFF800080);
// The frame lists its small picture first, the result icon its large one, so a choice by position
// in the list would differ from a choice by size.
constexpr ImageTemplate kFrameImages[] = {{32, 32, kBlue.data}, {40, 40, kGreen.data}};
constexpr ImageTemplate kResultImages[] = {{40, 40, kPurple.data}, {32, 32, kYellow.data}};
constexpr PointerTemplate kPointers[] = {{ID_FRAME, kFrameImages}, {ID_RESULT_ICON, kResultImages}};
constexpr BitmapTemplate kBitmaps[] = {{ID_PICTURE, {24, 36, kGreen.data}}};

}  // namespace

// The extern declaration at the top lets EnsureFront name this table before its definition and
// gives the const object external linkage.
const ResourceTable kQtTestResources{kMenus, kDialogs, kPointers, kBitmaps};
