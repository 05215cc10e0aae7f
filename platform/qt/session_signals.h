// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that end a session: SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C in a terminal)
// and SIGHUP (the terminal went away).
//
// Each becomes a call of `close` on the GUI thread, so that the program ends as it does when its
// window is closed. The handler itself only writes the signal's number into a pipe, the one thing
// that is safe to do inside it; the GUI thread's event loop reads the pipe. When `close` returns
// false (no window to close), or at a second signal, the signal takes its default action, so a
// program that does not end can still be ended. A signal that the process started with ignored
// (nohup, a background job's SIGINT) stays ignored.

#include <QObject>
#include <functional>

namespace platform::qt {

// On the GUI thread; context lives on it as long as the process.
void CloseOnSessionSignals(QObject* context, std::function<bool()> close);

}  // namespace platform::qt
