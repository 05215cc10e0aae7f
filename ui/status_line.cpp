#include "ui/status_line.h"

#include <mutex>

#include "game/game.h"
#include "platform/translate.h"
#include "rules/position.h"
#include "ui/game_files.h"

namespace {

const char* ColourName(int colour) { return colour == BLACK ? "Black" : "White"; }

std::string Counts(int blackDiscs, int whiteDiscs)
{
    return "Black " + std::to_string(blackDiscs) + " \u00B7 White " + std::to_string(whiteDiscs);
}

}  // namespace

std::string StatusText(const GameStatus& status, int blackDiscs, int whiteDiscs,
                       std::chrono::steady_clock::time_point now)
{
    switch (status.phase) {
    case GamePhase::NotStarted: return "Choose Game \u2192 New to start a game.";
    case GamePhase::Over: {
        if (status.result == 3)
            return "Draw, " + std::to_string(blackDiscs) + " to " + std::to_string(whiteDiscs) + ".";
        const bool black = status.result == 1;
        return std::string(black ? "Black" : "White") + " wins " + std::to_string(black ? blackDiscs : whiteDiscs) +
               " to " + std::to_string(black ? whiteDiscs : blackDiscs) + ".";
    }
    case GamePhase::HumanToMove:
    case GamePhase::ComputerThinking: break;
    }
    std::string text;
    if (status.passed != 0)
        text = std::string(ColourName(status.passed)) + " has no move and passes.   ";
    if (!status.note.empty()) {
        text += status.note;
    } else if (status.phase == GamePhase::HumanToMove) {
        text += std::string(ColourName(status.colour)) + " to move (you)";
    } else {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - status.since).count();
        text += std::string(ColourName(status.colour)) + " is thinking\u2026 " +
                std::to_string(seconds < 0 ? 0 : seconds) + " s";
    }
    return text + "   " + Counts(blackDiscs, whiteDiscs);
}

void PostStatusChanged(HWND client) { WinPostMsg(client, WM_STATUSCHANGED, 0, 0); }

void UpdateStatusLine(HWND client)
{
    const GameStatus status = CurrentGameStatus();
    int black = 0, white = 0;
    {
        std::lock_guard lock(g_gameMutex);
        black = g_game.discs[BLACK];
        white = g_game.discs[WHITE];
    }
    std::string text = StatusText(status, black, white, std::chrono::steady_clock::now());
    if (const std::string file = GameFileName(); !file.empty())
        text = TrArg(Tr("StatusLine", "%1 \u2014 %2"), {file, text});  // the game's file, then the status
    const HWND frame = WinQueryWindow(client, QW_PARENT);
    WinSetWindowText(WinWindowFromID(frame, FID_STATUSLINE), text.c_str());
    if (status.phase == GamePhase::ComputerThinking)
        WinStartTimer(0, client, TID_THINKING, 1000);
    else
        WinStopTimer(0, client, TID_THINKING);
}
