// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creating the QApplication, with a clear end when no display can be opened.

#include <QApplication>

namespace platform::qt {

// Creates the application. When Qt cannot open the display (no server, DISPLAY not set, no usable
// platform plugin), prints one line "PROGRAM: cannot open the display ..." on stderr and ends the
// process with exit status 1, instead of Qt's messages and abort. Messages that Qt logs while a
// start succeeds are passed on afterwards as usual.
QApplication* CreateApplication(int& argc, char** argv);

}  // namespace platform::qt
