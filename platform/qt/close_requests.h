// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Close requests that Qt would drop.
//
// Qt ignores the window manager's request to close a window (X11's WM_DELETE_WINDOW: the title
// bar's close button, Alt+F4) while a modal dialog blocks that window, but closing the main window
// must end the program whatever dialog is open, as it does without one. This filter sees each such
// request before Qt does and, while a modal dialog is open, hands it to `close` with the native id
// of the window to close; when `close` returns false, Qt gets the request as usual. On platforms
// other than X11 it does nothing.

#include <QWindow>
#include <functional>

namespace platform::qt {

void WatchBlockedCloseRequests(std::function<bool(WId window)> close);

}  // namespace platform::qt
