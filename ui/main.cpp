// The start-up code: shows the windows with Qt, runs AppMain, and ends the process.

#include <cstdio>
#include <cstdlib>

#include "platform/qt/qt_front.h"
#include "platform/templates.h"
#include "resources/resources.h"
#include "ui/main_window.h"

int main(int argc, char** argv)
{
    InstallResources(g_moduleResources);
    InstallQtFront(argc, argv);
    const LONG ok = AppMain();
    // A game thread or pondering workers may still be running: the process ends with them, without
    // running static destructors under their feet. The settings were saved when the window closed.
    std::fflush(nullptr);
    std::_Exit(ok ? EXIT_SUCCESS : EXIT_FAILURE);
}
