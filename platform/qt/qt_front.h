// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt 6 front of the window layer (library vantrel_platform_qt).

// Creates the QApplication on the calling thread, which becomes the GUI thread, and installs the
// Qt front (InstallFront). Called once by the start-up code before AppMain, and by the Qt tests.
// argc and argv must outlive the application, as Qt requires.
void InstallQtFront(int& argc, char** argv);

// SIGTERM, SIGINT and SIGHUP close the program's windows as the window manager's close does, so
// that the program ends as it does when its window is closed. Called by the start-up code after
// InstallQtFront (tests keep the signals' default actions).
void CloseWindowsOnSignals();

// Names the desktop entry (without ".desktop") that the program's windows belong to, so that the
// desktop shows that entry's name and icon for them (on Wayland it is the windows' app id).
// Called after InstallQtFront and before the first window is shown.
void SetDesktopFileName(const char* name);

// Looks the program's texts up in the user's language from now on (Tr, platform/translate.h):
// the translation for the locale that the environment names, if the program has one. Called first
// by the start-up code, before the command line is answered, so that --help is translated too.
void InstallTranslations();

// Qt's own texts (standard buttons, the file dialog) in the user's language. Called by
// InstallQtFront once the application exists.
void InstallQtTranslations();
