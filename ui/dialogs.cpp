#include "ui/dialogs.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_thread.h"
#include "game/master_level.h"
#include "game/settings.h"
#include "platform/translate.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "rules/position.h"
#include "ui/save_note.h"

const char* const LevelNames[4] = {TR_NOOP("Settings", "Beginner"), TR_NOOP("Settings", "Amateur"),
                                   TR_NOOP("Settings", "Expert"), TR_NOOP("Settings", "Master")};

// clang-format off
const LevelDepths kLevelDepths[3] = {
    // set  lowest  highest
    {3,     1,      3},
    {6,     4,      6},
    {9,     7,      10},
};
// clang-format on

namespace {

constexpr LONG kMinDepth = 1;
constexpr LONG kMaxDepth = 10;
constexpr USHORT kLevelTextSize = 64;  // room for a level name in any language

// True while WM_INITDLG fills the controls. Setting a spin button reports a change at once, and
// during set-up both spin buttons are enabled, so each would drive the other; set-up gives each
// its value itself and ignores those reports.
thread_local bool t_initialising = false;

// The level names as the spin button shows them, in the user's language.
struct ShownLevelNames {
    std::string text[std::size(LevelNames)];
    const char* pointers[std::size(LevelNames)];
    ShownLevelNames()
    {
        for (size_t i = 0; i < std::size(LevelNames); ++i) {
            text[i] = Tr("Settings", LevelNames[i]);
            pointers[i] = text[i].c_str();
        }
    }
};

const ShownLevelNames& LevelNamesShown()
{
    static const ShownLevelNames names;
    return names;
}

// The level whose depth range holds depth, or -1.
int LevelOfDepth(LONG depth)
{
    for (int i = 0; i < 3; ++i)
        if (depth >= kLevelDepths[i].lowest && depth <= kLevelDepths[i].highest)
            return i;
    return -1;
}

bool IsChecked(HWND dialog, ULONG id) { return WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, 0, 0) == 1; }

void Check(HWND dialog, ULONG id) { WinSendDlgItemMsg(dialog, id, BM_SETCHECK, MPFROMLONG(1), 0); }

void Enable(HWND dialog, ULONG id, BOOL enable) { WinEnableWindow(WinWindowFromID(dialog, id), enable); }

bool IsEnabled(HWND dialog, ULONG id) { return WinIsWindowEnabled(WinWindowFromID(dialog, id)) != FALSE; }

void SetSpin(HWND dialog, ULONG id, LONG value)
{
    WinSendDlgItemMsg(dialog, id, SPBM_SETCURRENTVALUE, MPFROMLONG(value), 0);
}

LONG DepthSpinValue(HWND dialog)
{
    LONG value = 0;
    WinSendDlgItemMsg(dialog, IDC_DEPTHSPIN, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    return value;
}

void InitSettingsDialog(HWND hwnd)
{
    CenterDialog(hwnd);
    WinSendDlgItemMsg(hwnd, IDC_DEPTHSPIN, SPBM_SETLIMITS, MPFROMLONG(kMaxDepth), MPFROMLONG(kMinDepth));
    WinSendDlgItemMsg(hwnd, IDC_LEVELSPIN, SPBM_SETARRAY, MPFROMP(LevelNamesShown().pointers), MPFROMLONG(4));

    Settings s;
    {
        std::lock_guard lock(g_settingsMutex);
        s = g_settings;
    }
    // A damaged code shows what the game plays for it: the field's default.
    const int32_t black = CodeOrDefault(s.blackPlayer, kDefaultSettings.blackPlayer);
    const int32_t white = CodeOrDefault(s.whitePlayer, kDefaultSettings.whitePlayer);
    const int32_t starter = CodeOrDefault(s.starter, kDefaultSettings.starter);
    Check(hwnd, black == COMPUTER ? IDC_BLACKCOMPUTER : IDC_BLACKHUMAN);
    Check(hwnd, white == COMPUTER ? IDC_WHITECOMPUTER : IDC_WHITEHUMAN);
    Check(hwnd, starter == BLACK ? IDC_STARTBLACK : IDC_STARTWHITE);
    // A depth outside 1..10 can only come from a damaged profile entry: the level keeps its first
    // entry and the depth spin button shows the nearest valid depth, which OK then stores.
    if (s.usePredefinedLevel == 1 && MasterLevelChosen())
        SetSpin(hwnd, IDC_LEVELSPIN, kMasterLevelIndex);
    else if (const int level = LevelOfDepth(s.searchDepth); level >= 0)
        SetSpin(hwnd, IDC_LEVELSPIN, level);
    SetSpin(hwnd, IDC_DEPTHSPIN, std::clamp<LONG>(s.searchDepth, kMinDepth, kMaxDepth));
    if (s.usePredefinedLevel == 1) {
        Check(hwnd, IDC_PREDEFINED);
        Enable(hwnd, IDC_DEPTHSPIN, FALSE);
    } else {
        Check(hwnd, IDC_INDIVIDUAL);
        Enable(hwnd, IDC_LEVELSPIN, FALSE);
    }
    if (s.thinkOnOpponentsTime == 1)
        Check(hwnd, IDC_PONDER);
    if (s.useOpeningBook == 1)
        Check(hwnd, IDC_OPENINGBOOK);
}

// The enabled spin button, the one the user can turn, drives the disabled one; reports from the
// disabled one are ignored, so the two never trade values back and forth.
void OnControl(HWND hwnd, USHORT id, USHORT code)
{
    switch (id) {
    case IDC_PREDEFINED:
        Enable(hwnd, IDC_LEVELSPIN, TRUE);
        Enable(hwnd, IDC_DEPTHSPIN, FALSE);
        break;
    case IDC_INDIVIDUAL:
        Enable(hwnd, IDC_LEVELSPIN, FALSE);
        Enable(hwnd, IDC_DEPTHSPIN, TRUE);
        break;
    case IDC_LEVELSPIN: {
        if (code != SPBN_CHANGE || t_initialising)
            break;
        char text[kLevelTextSize] = {};
        WinSendDlgItemMsg(hwnd, IDC_LEVELSPIN, SPBM_QUERYVALUE, MPFROMP(text),
                          MPFROM2SHORT(kLevelTextSize, SPBQ_DONOTUPDATE));
        if (!IsEnabled(hwnd, IDC_LEVELSPIN))
            break;
        for (int i = 0; i < 3; ++i)
            if (std::strcmp(text, LevelNamesShown().pointers[i]) == 0) {
                SetSpin(hwnd, IDC_DEPTHSPIN, kLevelDepths[i].depthSet);
                break;
            }
        if (std::strcmp(text, LevelNamesShown().pointers[kMasterLevelIndex]) == 0)
            SetSpin(hwnd, IDC_DEPTHSPIN, kMasterRecordDepth);
        break;
    }
    case IDC_DEPTHSPIN: {
        if (code != SPBN_CHANGE || t_initialising)
            break;
        const LONG depth = DepthSpinValue(hwnd);
        if (!IsEnabled(hwnd, IDC_DEPTHSPIN))
            break;
        if (const int level = LevelOfDepth(depth); level >= 0)
            SetSpin(hwnd, IDC_LEVELSPIN, level);
        break;
    }
    default: break;
    }
}

void StoreSettings(HWND hwnd)
{
    const int32_t blackPlayer = IsChecked(hwnd, IDC_BLACKHUMAN) ? HUMAN : COMPUTER;
    const int32_t whitePlayer = IsChecked(hwnd, IDC_WHITEHUMAN) ? HUMAN : COMPUTER;
    const int32_t starter = IsChecked(hwnd, IDC_STARTWHITE) ? WHITE : BLACK;
    const int32_t usePredefinedLevel = IsChecked(hwnd, IDC_PREDEFINED) ? 1 : 0;
    // The spin button keeps to its limits; the clamp only guards the stored record.
    const int32_t searchDepth = std::clamp<LONG>(DepthSpinValue(hwnd), kMinDepth, kMaxDepth);
    const int32_t thinkOnOpponentsTime = IsChecked(hwnd, IDC_PONDER) ? 1 : 0;
    const int32_t useOpeningBook = IsChecked(hwnd, IDC_OPENINGBOOK) ? 1 : 0;
    char level[kLevelTextSize] = {};
    WinSendDlgItemMsg(hwnd, IDC_LEVELSPIN, SPBM_QUERYVALUE, MPFROMP(level),
                      MPFROM2SHORT(kLevelTextSize, SPBQ_DONOTUPDATE));
    ChooseMasterLevel(usePredefinedLevel == 1 &&
                      std::strcmp(level, LevelNamesShown().pointers[kMasterLevelIndex]) == 0);

    std::lock_guard lock(g_settingsMutex);
    g_settings.blackPlayer = blackPlayer;
    g_settings.whitePlayer = whitePlayer;
    g_settings.starter = starter;
    g_settings.usePredefinedLevel = usePredefinedLevel;
    g_settings.searchDepth = searchDepth;
    g_settings.thinkOnOpponentsTime = thinkOnOpponentsTime;
    g_settings.useOpeningBook = useOpeningBook;
}

}  // namespace

void CenterDialog(HWND dialog)
{
    const HWND owner = WinQueryWindow(dialog, QW_OWNER);
    SWP swp{};
    WinQueryWindowPos(owner, &swp);
    const LONG mx = swp.x + swp.cx / 2;
    const LONG my = swp.y + swp.cy / 2;
    RECTL rect{};
    WinQueryWindowRect(dialog, &rect);
    const LONG w = rect.xRight - rect.xLeft;
    const LONG h = rect.yTop - rect.yBottom;
    WinSetWindowPos(dialog, HWND_TOP, mx - w / 2, my - h / 2, w, h, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
}

MRESULT PlainDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG)
        CenterDialog(hwnd);
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT BadGameDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG)
        WinSetDlgItemText(hwnd, IDC_BADMOVE, static_cast<const char*>(PVOIDFROMMP(mp2)));
    return PlainDlgProc(hwnd, msg, mp1, mp2);
}

// The help window that the settings dialog's Help button opens: at the settings' section.
MRESULT SettingsHelpDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG) {
        std::vector<char> buffer(1 << 16);
        WinQueryWindowText(WinWindowFromID(hwnd, IDC_HELPTEXT), static_cast<LONG>(buffer.size()), buffer.data());
        const std::string_view text(buffer.data());
        size_t at = 0;
        for (int i = 0; i < kHelpSettingsParagraph && at != std::string_view::npos; ++i)
            if (at = text.find("\n\n", at); at != std::string_view::npos)
                at += 2;
        WinSendDlgItemMsg(hwnd, IDC_HELPTEXT, MLM_SETFIRSTCHAR,
                          MPFROMLONG(at == std::string_view::npos ? 0 : static_cast<LONG>(at)), 0);
    }
    return PlainDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT SettingsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG) {
        struct Initialising {
            Initialising() { t_initialising = true; }
            ~Initialising() { t_initialising = false; }
        } initialising;
        InitSettingsDialog(hwnd);
    } else if (msg == WM_CONTROL) {
        OnControl(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    } else if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == IDC_HELPBUTTON) {
        WinDlgBox(HWND_DESKTOP, hwnd, SettingsHelpDlgProc, 0, IDD_HELP, nullptr);
        return 0;  // the settings dialog stays open
    } else if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == DID_OK) {
        StoreSettings(hwnd);
        // Saved at once as well as at close, so that a session that ends without closing the
        // window (a signal, a lost display, a crash) keeps what was chosen.
        NoteSave(g_clientWindow, SaveSettings());
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
