#pragma once
// The program's main function and the main window.

#include "platform/pm.h"

inline constexpr char MAIN_WINDOW_CLASS[] = "REVERSI_CLASS";
inline constexpr char MAIN_WINDOW_TITLE[] = "Vantrel V.0.92 [ß-REV.: 15th June 1997]";

LONG AppMain();
MRESULT MainWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
