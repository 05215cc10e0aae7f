// The program's resources: the menu, the dialog templates, the pointers and the bitmap.
//
// Every table is constant data initialised at compile time, so the platform layer can look a
// template up from any thread at any moment, even before main. Positions and sizes of dialogs and
// controls are dialog units measured from the lower left corner of the dialog.

#include "resources/resources.h"

#include "platform/pm.h"
#include "platform/translate.h"
#include "resources/ids.h"
#include "resources/images.h"

namespace {

// ---- menu IDR_MAIN ----------------------------------------------------------------------------------

// clang-format off
constexpr MenuItemTemplate kGameMenu[] = {
    // id            text              style           attribute      items  key
    {IDM_NEW,        "~New",           MIS_TEXT,       0,             {},    MenuKey::New},
    {MIT_END,        nullptr,          MIS_SEPARATOR,  MIA_DISABLED,  {}},
    {IDM_SETTINGS,   "Se~ttings",      MIS_TEXT,       0,             {}},
    {MIT_END,        nullptr,          MIS_SEPARATOR,  MIA_DISABLED,  {}},
    {IDM_QUIT,       "~Quit",          MIS_TEXT,       0,             {},    MenuKey::Quit},
};
// clang-format on

// clang-format off
constexpr MenuItemTemplate kBoardStyleMenu[] = {
    {IDM_STYLECLASSIC, TR_NOOP("Menu", "~Classic"), MIS_TEXT | MIS_RADIO, 0, {}},
    {IDM_STYLEMODERN,  TR_NOOP("Menu", "~Modern"),  MIS_TEXT | MIS_RADIO, 0, {}},
};
// clang-format on

// Switches kept in the VIEW profile entry; the main window sets their checks when it is created.
// clang-format off
constexpr MenuItemTemplate kViewMenu[] = {
    {IDM_STATUSLINE, "~Status line",   MIS_TEXT | MIS_CHECKABLE,  0,  {}},
    {IDM_LASTMOVE,   "~Last move",     MIS_TEXT | MIS_CHECKABLE,  0,  {}},
    {IDM_LEGALMOVES, "L~egal moves",   MIS_TEXT | MIS_CHECKABLE,  0,  {}},
    {IDM_MOVEVALUES, "Show move ~values", MIS_TEXT | MIS_CHECKABLE, 0, {}},
    {IDM_COORDINATES, TR_NOOP("Menu", "C~oordinates"), MIS_TEXT | MIS_CHECKABLE, 0, {}},
    {IDM_BOARDSTYLE, TR_NOOP("Menu", "~Board style"), MIS_TEXT | MIS_SUBMENU, 0, kBoardStyleMenu},
    {MIT_END,        nullptr,          MIS_SEPARATOR,             MIA_DISABLED,  {}},
    {IDM_SINGLECLICK, "Play with a single ~click", MIS_TEXT | MIS_CHECKABLE,  0,  {}},
};
// clang-format on

// clang-format off
constexpr MenuItemTemplate kMoveMenu[] = {
    // id            text              style           attribute      items  key
    {IDM_UNDO,       "~Undo",          MIS_TEXT,       MIA_DISABLED,  {},    MenuKey::Undo},
    {IDM_REDO,       "~Redo",          MIS_TEXT,       MIA_DISABLED,  {},    MenuKey::Redo},
    {MIT_END,        nullptr,          MIS_SEPARATOR,  MIA_DISABLED,  {}},
    {IDM_HINT,       "~Hint",          MIS_TEXT,       MIA_DISABLED,  {},    MenuKey::Text, "H"},
    {MIT_END,        nullptr,          MIS_SEPARATOR,  MIA_DISABLED,  {}},
    {IDM_COPYGAME,   "~Copy game",     MIS_TEXT,       0,             {},    MenuKey::Copy},
    {IDM_PASTEGAME,  "~Paste game",    MIS_TEXT,       0,             {},    MenuKey::Paste},
};
// clang-format on

// clang-format off
constexpr MenuItemTemplate kHelpMenu[] = {
    {IDM_GENERALHELP, "~General help", MIS_TEXT,       0,             {},    MenuKey::HelpContents},
    {MIT_END,         nullptr,         MIS_SEPARATOR,  MIA_DISABLED,  {}},
    {IDM_ABOUT,       "~About",        MIS_TEXT,       0,             {}},
};
// clang-format on

// clang-format off
constexpr MenuItemTemplate kMenuBar[] = {
    {IDM_GAME,       "~Game",          MIS_TEXT | MIS_SUBMENU,  0,    kGameMenu},
    {IDM_MOVE,       "~Move",          MIS_TEXT | MIS_SUBMENU,  0,    kMoveMenu},
    {IDM_VIEW,       "~View",          MIS_TEXT | MIS_SUBMENU,  0,    kViewMenu},
    {IDM_HELP,       "~Help",          MIS_TEXT | MIS_SUBMENU,  0,    kHelpMenu},
};
// clang-format on

constexpr MenuTemplate kMenus[] = {
    {IDR_MAIN, kMenuBar},
};

// ---- dialogs ----------------------------------------------------------------------------------------

constexpr ULONG kDialogStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER;
constexpr ULONG kDialogFlags = FCF_TITLEBAR | FCF_NOBYTEALIGN;  // a title bar, no system menu
constexpr ULONG V = WS_VISIBLE;
constexpr LONG kRed = 0xFF0000;
constexpr LONG kBlack = 0x000000;

// Template order is the tab order; WS_GROUP starts a group of mutually exclusive radio buttons.
// clang-format off
constexpr DlgControlTemplate kSettingsControls[] = {
    // id                class          style                                                      x    y    cx   cy   text
    {IDC_BLACKGROUP,     WC_STATIC,     V | SS_GROUPBOX | WS_GROUP | WS_TABSTOP,                   8,   87,  90,  34,  "Black plays a..."},
    {IDC_BLACKHUMAN,     WC_BUTTON,     V | BS_AUTORADIOBUTTON,                                    15,  101, 59,  10,  "Human"},
    {IDC_BLACKCOMPUTER,  WC_BUTTON,     V | BS_AUTORADIOBUTTON,                                    15,  91,  59,  10,  "Computer"},
    {IDC_WHITEGROUP,     WC_STATIC,     V | SS_GROUPBOX | WS_GROUP,                                8,   47,  90,  34,  "White plays a..."},
    {IDC_WHITEHUMAN,     WC_BUTTON,     V | BS_AUTORADIOBUTTON | WS_TABSTOP,                       15,  61,  47,  10,  "Human"},
    {IDC_WHITECOMPUTER,  WC_BUTTON,     V | BS_AUTORADIOBUTTON,                                    15,  51,  59,  10,  "Computer"},
    {IDC_STARTERGROUP,   WC_STATIC,     V | SS_GROUPBOX | WS_GROUP,                                8,   7,   90,  34,  "The starter is..."},
    {IDC_STARTBLACK,     WC_BUTTON,     V | BS_AUTORADIOBUTTON | WS_TABSTOP,                       15,  21,  39,  10,  "Black"},
    {IDC_STARTWHITE,     WC_BUTTON,     V | BS_AUTORADIOBUTTON,                                    15,  11,  39,  10,  "White"},
    {IDC_FORCEGROUP,     WC_STATIC,     V | SS_GROUPBOX | WS_GROUP,                                120, 31,  171, 90,  "Computation force..."},
    {IDC_PREDEFINED,     WC_BUTTON,     V | BS_AUTORADIOBUTTON | WS_TABSTOP,                       126, 98,  62,  10,  "Predefined:"},
    {IDC_INDIVIDUAL,     WC_BUTTON,     V | BS_AUTORADIOBUTTON | WS_TABSTOP,                       126, 80,  113, 10,  "Individual search depth:"},
    {IDC_DEPTHSPIN,      WC_SPINBUTTON, V | SPBS_MASTER | SPBS_READONLY | WS_TABSTOP,              244, 81,  33,  12,  nullptr},
    {IDC_LEVELSPIN,      WC_SPINBUTTON, V | SPBS_MASTER | SPBS_READONLY | WS_TABSTOP,              193, 98,  84,  12,  nullptr},
    {IDC_PONDER,         WC_BUTTON,     V | BS_AUTOCHECKBOX | WS_TABSTOP,                          127, 50,  124, 10,  "Think on opponents time."},
    {IDC_OPENINGBOOK,    WC_BUTTON,     V | BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED,            127, 35,  96,  10,  "Use opening book."},
    {DID_OK,             WC_BUTTON,     V | BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP,    131, 8,   40,  14,  "~Ok"},
    {DID_CANCEL,         WC_BUTTON,     V | BS_PUSHBUTTON | WS_TABSTOP,                            187, 8,   40,  14,  "~Cancel"},
    {IDC_HELPBUTTON,     WC_BUTTON,     V | BS_PUSHBUTTON | BS_HELP | WS_TABSTOP | WS_DISABLED,    243, 8,   40,  14,  "~Help"},
};
// clang-format on

// The picture is shown at its own size, 89 × 112 pixels, upwards and rightwards from its control's
// corner, so it reaches far beyond the 20 × 16 units of the control: about 60 units wide and up to
// the title. The credit lines keep clear of it: one on either side, the longest one below it.
// clang-format off
constexpr DlgControlTemplate kAboutControls[] = {
    // id                class      style                           x    y    cx   cy   text                              resource   colour  font
    {IDC_ABOUTTITLE,     WC_STATIC, V | SS_TEXT | WS_GROUP,         34,  102, 110, 18,  "Vantrel V.0.92",                 0,         kRed,   "16.Helv"},
    {IDC_ABOUTWHAT,      WC_STATIC, V | SS_TEXT | WS_GROUP,         3,   64,  60,  9,   "A Reversi game",                 0,         kBlack, "8.Helv"},
    {IDC_ABOUTPICTURE,   WC_STATIC, V | SS_BITMAP | WS_GROUP,       65,  35,  20,  16,  nullptr,                          IDB_ABOUT},
    {IDC_ABOUTHOWTO,     WC_STATIC, V | SS_TEXT | WS_GROUP,         8,   20,  156, 11,  "Double-click a square to move.", 0,         kBlack, "10.Helv"},
    {IDC_ABOUTYEAR,      WC_STATIC, V | SS_TEXT | WS_GROUP,         130, 64,  38,  9,   "© 2026",                         0,         kBlack, "8.Helv"},
    {DID_OK,             WC_BUTTON, V | BS_PUSHBUTTON | WS_TABSTOP, 67,  2,   40,  14,  "~Ok"},
};
// clang-format on

// The three result dialogs differ only in their text and its width; the icon sits above the text.
// clang-format off
constexpr DlgControlTemplate kBlackWinsControls[] = {
    {DID_OK,             WC_BUTTON, V | BS_PUSHBUTTON | WS_TABSTOP, 81,  4,   40,  14,  "~Ok"},
    {IDC_RESULTTEXT,     WC_STATIC, V | SS_TEXT | WS_GROUP,         18,  32,  164, 8,   "The player of black has won the game."},
    {IDC_RESULTICON,     WC_STATIC, V | SS_ICON | WS_GROUP,         90,  56,  20,  16,  nullptr, IDP_RESULT},
};
// clang-format on
// clang-format off
constexpr DlgControlTemplate kWhiteWinsControls[] = {
    {DID_OK,             WC_BUTTON, V | BS_PUSHBUTTON | WS_TABSTOP, 81,  4,   40,  14,  "~Ok"},
    {IDC_RESULTTEXT,     WC_STATIC, V | SS_TEXT | WS_GROUP,         18,  32,  164, 8,   "The player of white has won the game."},
    {IDC_RESULTICON,     WC_STATIC, V | SS_ICON | WS_GROUP,         90,  56,  20,  16,  nullptr, IDP_RESULT},
};
// clang-format on
// clang-format off
constexpr DlgControlTemplate kDrawControls[] = {
    {DID_OK,             WC_BUTTON, V | BS_PUSHBUTTON | WS_TABSTOP, 81,  4,   40,  14,  "~Ok"},
    {IDC_RESULTTEXT,     WC_STATIC, V | SS_TEXT | WS_GROUP,         33,  32,  132, 8,   "The game has ended in a draw!"},
    {IDC_RESULTICON,     WC_STATIC, V | SS_ICON | WS_GROUP,         90,  56,  20,  16,  nullptr, IDP_RESULT},
};
// clang-format on

// clang-format off
constexpr DlgControlTemplate kBadGameControls[] = {
    {DID_OK,             WC_BUTTON, V | BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 130, 4, 40, 14, "~Ok"},
    {IDC_BADGAMETEXT,    WC_STATIC, V | SS_TEXT | WS_GROUP,         8,   44,  284, 8,   "The clipboard does not hold a legal game, so nothing was changed."},
    {IDC_BADMOVE,        WC_STATIC, V | SS_TEXT | WS_GROUP,         8,   28,  284, 8,   nullptr},
};
// clang-format on

// clang-format off
// The help window: a short text to read, scrolled with the keys once it has the focus.
constexpr char kHelpText[] =
    "How to play\n"
    "Game > New (Ctrl+N) starts a game with the settings as they are. When a human is to move, "
    "double-click an empty square where the move is legal, or bring the cursor there with the arrow "
    "keys and press Enter or Space (with View > Play with a single click, one click is enough). The "
    "computer then answers on its own.\n"
    "\n"
    "The rules of Reversi\n"
    "Black and white take turns, each putting one disc of its colour on an empty square. A move must "
    "enclose at least one line of the other colour's discs, across, up and down or diagonally, between "
    "the new disc and a disc of the mover's colour; every disc so enclosed is turned over. A colour "
    "without a legal move passes. When neither colour can move, the game is over, and the colour with "
    "more discs on the board wins.\n"
    "\n"
    "The settings (Game > Settings)\n"
    "Black plays a..., White plays a...: a human or the computer plays that colour.\n"
    "The starter is...: the colour that moves first.\n"
    "Computation force: a named level (Beginner, Amateur, Expert) or a search depth of 1 to 10. A "
    "deeper search plays better and takes longer; with 13 or fewer empty squares the computer looks "
    "ahead to the end of the game.\n"
    "Think on opponents time: the computer prepares its answers while the human thinks.\n"
    "Changed settings apply from the next new game.\n"
    "\n"
    "The keys\n"
    "Arrow keys: move the cursor on the board. Home, End: to the first or the last column. Page Up, "
    "Page Down: to the top or the bottom row. Enter, Space: play the cursor's square.\n"
    "Ctrl+N: new game. Ctrl+Q: quit. Ctrl+Z: take a move back. Ctrl+Shift+Z: play it again. H: a hint. "
    "Ctrl+C, Ctrl+V: copy the game as text, paste one. F1: this help. Alt or F10: the menu bar. Each "
    "menu shows the keys of its items.\n"
    "In a dialog: Tab goes to the next group, the arrow keys choose within a group, Enter confirms, "
    "Escape cancels.\n"
    "\n"
    "Move notation\n"
    "A square is named by its column, a to h from the left, and its row, 1 to 8 from the top: the "
    "top left square is a1, the bottom right one h8. A game is written as its moves one after "
    "another, such as f5d6c3.";

constexpr DlgControlTemplate kHelpControls[] = {
    // id                class      style                                                                     x    y    cx   cy   text
    {IDC_HELPTEXT,       WC_MLE,    V | MLS_READONLY | MLS_WORDWRAP | MLS_VSCROLL | MLS_BORDER | WS_TABSTOP,  6,   24,  268, 170, kHelpText},
    {DID_OK,             WC_BUTTON, V | BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP,                  120, 4,   40,  14,  "~Ok"},
};

constexpr DlgTemplate kDialogs[] = {
    // id              title             style          flags          x  y  cx   cy   controls
    {IDD_SETTINGS,     "Settings...",    kDialogStyle,  kDialogFlags,  0, 0, 301, 131, kSettingsControls},
    {IDD_ABOUT,        "About",          kDialogStyle,  kDialogFlags,  0, 0, 170, 129, kAboutControls},
    {IDD_BLACKWINS,    "Black has won!", kDialogStyle,  kDialogFlags,  0, 0, 202, 84,  kBlackWinsControls},
    {IDD_WHITEWINS,    "White has won!", kDialogStyle,  kDialogFlags,  0, 0, 202, 84,  kWhiteWinsControls},
    {IDD_DRAW,         "It's a draw!",   kDialogStyle,  kDialogFlags,  0, 0, 202, 84,  kDrawControls},
    {IDD_BADGAME,      "Paste game",     kDialogStyle,  kDialogFlags,  0, 0, 300, 60,  kBadGameControls},
    {IDD_HELP,         "Help",           kDialogStyle,  kDialogFlags,  0, 0, 280, 200, kHelpControls},
};
// clang-format on

// ---- pointers and bitmaps -----------------------------------------------------------------------

constexpr ImageTemplate kBoardIcon[] = {
    {kIconSmall, kIconSmall, g_boardIcon32.data()},
    {kIconLarge, kIconLarge, g_boardIcon40.data()},
};

constexpr ImageTemplate kWarningIcon[] = {
    {kIconSmall, kIconSmall, g_warningIcon32.data()},
    {kIconLarge, kIconLarge, g_warningIcon40.data()},
};

// clang-format off
constexpr PointerTemplate kPointers[] = {
    {IDP_MAIN,   kBoardIcon},
    {IDP_RESULT, kWarningIcon},
};
// clang-format on

// clang-format off
constexpr BitmapTemplate kBitmaps[] = {
    {IDB_ABOUT,  {kAboutPictureWidth, kAboutPictureHeight, g_aboutPicture.data()}},
};
// clang-format on

}  // namespace

constinit const ResourceTable g_moduleResources = {kMenus, kDialogs, kPointers, kBitmaps};
