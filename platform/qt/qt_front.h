#pragma once
// The Qt 6 front of the window layer (library vantrel_platform_qt).

// Creates the QApplication on the calling thread, which becomes the GUI thread, and installs the
// Qt front (InstallFront). Called once by the start-up code before AppMain, and by the Qt tests.
// argc and argv must outlive the application, as Qt requires.
void InstallQtFront(int& argc, char** argv);
