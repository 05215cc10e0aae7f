// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Qt front's tests share: the front on the main thread, a message queue there, and
// waiting for the GUI and the core to catch up.

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <functional>

#include "platform/pm.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/frame_window.h"

namespace qt_test {

// Installs the Qt front and gives the main thread its anchor block and queue (once per process).
void EnsureFront();

// Runs Qt's events and the main thread's messages until done() holds; false on timeout.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(5));
// Runs both for a short while (for checking that something does NOT happen).
void PumpFor(std::chrono::milliseconds time);

// Waiting for a dialog that runs on another thread: its procedure passes every message to
// AnswerSync first (and returns 0 when that says it was the sync). SyncWithDialog posts the sync
// and returns once the dialog thread has answered it, and so has handled every input posted to
// it before, and the GUI thread has run what that thread handed to it meanwhile; false when the
// dialog went away first or nothing answered within the timeout.
bool AnswerSync(ULONG msg, MPARAM mp1);
bool SyncWithDialog(HWND dialog, std::chrono::milliseconds timeout = std::chrono::seconds(60));

platform::qt::FrameWindow* FrameWidget(HWND frame);
platform::qt::DialogWindow* DialogWidget(HWND dialog);

// Template ids of the test resources.
inline constexpr ULONG ID_FRAME = 10;    // menu and pointer of the frame
inline constexpr ULONG ID_DIALOG = 100;  // the dialog
inline constexpr ULONG ID_RESULT_ICON = 31;
inline constexpr ULONG ID_PICTURE = 30;

// Menu commands.
inline constexpr USHORT IDM_GAME = 11, IDM_NEW = 12, IDM_SETTINGS = 14, IDM_HELP = 20, IDM_GENERALHELP = 21,
                        IDM_ABOUT = 22, IDM_CHECKITEM = 15, IDM_QUIT = 16;

// Dialog controls.
inline constexpr ULONG IDC_LABEL = 10, IDC_GROUP = 11, IDC_FIRST = 12, IDC_SECOND = 13, IDC_CHECK = 14, IDC_LEVEL = 15,
                       IDC_DISABLED = 16, IDC_ICON = 17, IDC_PICTURE = 18, IDC_DEPTH = 19;

extern const char* const kLevelNames[3];

}  // namespace qt_test
