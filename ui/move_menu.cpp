#include "ui/move_menu.h"

#include <mutex>
#include <string>
#include <vector>

#include "game/advice.h"
#include "game/game.h"
#include "game/game_record.h"
#include "game/game_thread.h"
#include "game/settings.h"
#include "resources/ids.h"
#include "rules/notation.h"
#include "ui/dialogs.h"

namespace {

bool AnyHuman(const GameSetup& setup) { return setup.player[BLACK] == HUMAN || setup.player[WHITE] == HUMAN; }

// Undo and Redo both take the game to another number of played moves of the record: the one
// that target gives, when there is one.
void ReplayTo(int32_t (GameRecord::*target)() const)
{
    ReplayGame([target](GameRecord& record) {
        const int32_t played = (record.*target)();
        if (played < 0)
            return false;
        record.played = played;
        return true;
    });
}

void Undo()
{
    if (CanUndo())
        ReplayTo(&GameRecord::UndoTarget);
}

void Redo()
{
    if (CanRedo())
        ReplayTo(&GameRecord::RedoTarget);
}

void CopyGame()
{
    MoveList moves;
    {
        std::lock_guard lock(g_gameMutex);
        moves = g_record.moves;
        moves.count = g_record.played;
    }
    WinSetClipboardText(FormatGame(moves).c_str());
}

void PasteGame(HWND client)
{
    const LONG length = WinQueryClipboardText(0, nullptr);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    WinQueryClipboardText(static_cast<LONG>(buffer.size()), buffer.data());

    const GameSetup setup = SetupFromSettings();
    const GameText game = ReadGame(buffer.data(), setup.starter);
    if (!game.ok()) {
        std::string line = DescribeBadMove(game) + ".";
        line[0] = 'M';  // "Move 3 'a1': not a legal move for black."
        WinDlgBox(HWND_DESKTOP, client, BadGameDlgProc, 0, IDD_BADGAME, const_cast<char*>(line.c_str()));
        return;
    }
    ReplayGame([&](GameRecord& record) {
        record = GameRecord{setup, game.moves, game.moves.count};
        return true;
    });
}

}  // namespace

bool CanUndo()
{
    std::lock_guard lock(g_gameMutex);
    return AnyHuman(g_record.setup) && g_record.UndoTarget() >= 0;
}

bool CanRedo()
{
    std::lock_guard lock(g_gameMutex);
    return AnyHuman(g_record.setup) && g_record.RedoTarget() >= 0;
}

bool CanHint() { return HumanTurnOffered(); }

void UpdateMoveMenu(HWND client)
{
    const HWND menu = WinWindowFromID(WinQueryWindow(client, QW_PARENT), FID_MENU);
    WinEnableMenuItem(menu, IDM_UNDO, CanUndo() ? TRUE : FALSE);
    WinEnableMenuItem(menu, IDM_REDO, CanRedo() ? TRUE : FALSE);
    WinEnableMenuItem(menu, IDM_HINT, CanHint() ? TRUE : FALSE);
}

bool MoveMenuCommand(HWND client, USHORT command)
{
    // A command that finds nothing to do leaves the game alone; Undo and Redo also change what
    // can be done next.
    struct Update {
        HWND client;
        ~Update() { UpdateMoveMenu(client); }
    } update{client};
    switch (command) {
    case IDM_UNDO: Undo(); return true;
    case IDM_REDO: Redo(); return true;
    case IDM_HINT: RequestHint(); return true;
    case IDM_COPYGAME: CopyGame(); return true;
    case IDM_PASTEGAME: PasteGame(client); return true;
    default: return false;
    }
}
