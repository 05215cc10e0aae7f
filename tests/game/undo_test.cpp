// SPDX-License-Identifier: GPL-3.0-or-later
// Taking moves back and playing them again, and the game as text, through the Move menu.

#include <thread>

#include "game/advice.h"
#include "game/game_record.h"
#include "platform/core/clipboard_testing.h"
#include "rules/notation.h"
#include "tests/game/game_fixture.h"
#include "ui/move_menu.h"

namespace {

// What the board shows at a human turn, and whose turn it is.
struct Shot {
    std::array<uint8_t, 100> board;
    int discs[3];
    int empties;
    int side;
    bool operator==(const Shot&) const = default;
};

Shot TakeShot()
{
    std::lock_guard lock(g_gameMutex);
    Shot shot{};
    std::memcpy(shot.board.data(), g_game.board, 100);
    shot.discs[BLACK] = g_game.discs[BLACK];
    shot.discs[WHITE] = g_game.discs[WHITE];
    shot.empties = g_game.empties;
    shot.side = g_game.sideToMove;
    return shot;
}

bool Running(TID tid) { return DosWaitThread(&tid, DCWW_NOWAIT) == ERROR_THREAD_NOT_TERMINATED; }

int32_t Played()
{
    std::lock_guard lock(g_gameMutex);
    return g_record.played;
}

// A whole game (the engine's own at depth 2) in which white passes once, before its g1.
const char* const kGameWithPass =
    "e6d6c5b6b5b4a5f6c4c3a3c6b3a4f5c2d2d3e3a6a7f3f4g5c1g4g3d1e1e2f1b2f2h3a1a2h6a8h5b7g6b1h4h7f7h2c7d8g7h8g2e8d7e7b8c8"
    "f8g8g1h1";

class UndoTest : public GameWindowTest {
protected:
    // As the program starts: no game, so nothing recorded.
    void SetUp() override
    {
        {
            std::lock_guard lock(g_gameMutex);
            g_record = GameRecord{};
        }
        GameWindowTest::SetUp();
    }

    void TearDown() override
    {
        WithdrawHumanTurn();
        GameWindowTest::TearDown();
    }

    // A menu command; one that replaces the game has stopped the old one when this returns, so
    // AwaitingHuman then sees the new game's wait.
    void Choose(USHORT command)
    {
        pt::ChooseMenu(frame_, command);
        pt::DispatchPending();
    }

    void Paste(const std::string& text)
    {
        WinSetClipboardText(text.c_str());
        Choose(IDM_PASTEGAME);
    }

    // The human turns of a game, by the number of moves on the board.
    std::map<int32_t, Shot> turns_;

    ::testing::AssertionResult AtHumanTurn()
    {
        if (!PumpUntil(AwaitingHuman))
            return ::testing::AssertionFailure() << "no human turn";
        return ::testing::AssertionSuccess();
    }

    // Plays the squares of `moves` ("g8g1") at the next human turns, or else the human's first
    // legal move at each of `turns` human turns, keeping a shot of each turn.
    void PlayHumanTurns(int turns, std::string_view moves)
    {
        if (!moves.empty())
            turns = static_cast<int>(moves.size() / 2);
        for (int i = 0; i < turns; ++i) {
            ASSERT_TRUE(AtHumanTurn());
            const Shot shot = TakeShot();
            turns_[Played()] = shot;
            Position p;
            {
                std::lock_guard lock(g_gameMutex);
                p = g_game;
            }
            const std::vector<int> legal = LegalMoves(p, shot.side);
            ASSERT_FALSE(legal.empty());
            ASSERT_TRUE(HumanMove(moves.empty() ? legal.front() : ParseSquare(moves.substr(2 * i, 2))));
        }
        ASSERT_TRUE(AtHumanTurn());
        turns_[Played()] = TakeShot();
    }
};

struct Script {
    const char* name;
    int32_t black, white, starter, depth, ponder;
    const char* opening;  // pasted before the human turns
    int turns;
    const char* moves = "";  // the human's moves, if not the first legal ones
};

void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

class UndoScriptTest : public UndoTest, public ::testing::WithParamInterface<Script> {};

// Undo goes back one human turn at a time to the start, restoring what the board showed and who
// was to move; Redo then walks forward through the same turns.
TEST_P(UndoScriptTest, UndoRestoresEachHumanTurnAndRedoPlaysTheSameMovesAgain)
{
    const Script& script = GetParam();
    Configure(script.black, script.white, script.starter, script.depth, script.ponder);
    if (*script.opening != '\0')
        Paste(script.opening);
    else
        New();
    ASSERT_NO_FATAL_FAILURE(PlayHumanTurns(script.turns, script.moves));
    const MoveList before = [] {
        std::lock_guard lock(g_gameMutex);
        return g_record.moves;
    }();

    std::vector<int32_t> visited;
    for (auto it = turns_.rbegin(); it != turns_.rend(); ++it)
        visited.push_back(it->first);
    for (size_t i = 1; i < visited.size(); ++i) {
        ASSERT_TRUE(CanUndo()) << visited[i];
        Choose(IDM_UNDO);
        ASSERT_TRUE(AtHumanTurn());
        EXPECT_EQ(Played(), visited[i]);
        EXPECT_TRUE(TakeShot() == turns_[visited[i]]) << "after taking back to " << visited[i] << " moves";
    }
    if (*script.opening == '\0') {
        EXPECT_FALSE(CanUndo()) << "nothing before the first human turn";
        const Shot start = TakeShot();
        Choose(IDM_UNDO);
        EXPECT_TRUE(TakeShot() == start);
    }

    for (size_t i = visited.size() - 1; i-- > 0;) {
        ASSERT_TRUE(CanRedo());
        Choose(IDM_REDO);
        ASSERT_TRUE(AtHumanTurn());
        EXPECT_EQ(Played(), visited[i]);
        EXPECT_TRUE(TakeShot() == turns_[visited[i]]) << "after playing again to " << visited[i] << " moves";
    }
    EXPECT_FALSE(CanRedo());
    std::lock_guard lock(g_gameMutex);
    EXPECT_EQ(FormatGame(g_record.moves), FormatGame(before));
}

// After the first opening white plays g8, black has to pass and white moves again. The second
// leaves 16 empty squares, so the computer's later replies, and pondering, search to the end.
INSTANTIATE_TEST_SUITE_P(
    Games, UndoScriptTest,
    ::testing::Values(
        Script{"HumanBlackFirst", HUMAN, COMPUTER, BLACK, 3, 0, "", 4},
        Script{"HumanWhiteComputerFirst", COMPUTER, HUMAN, BLACK, 3, 0, "", 4},
        Script{"HumanWhiteFirst", COMPUTER, HUMAN, WHITE, 2, 0, "", 3},
        Script{"Pondering", HUMAN, COMPUTER, BLACK, 4, 1, "", 4}, Script{"TwoHumans", HUMAN, HUMAN, BLACK, 9, 0, "", 5},
        Script{"TwoHumansOverAPass", HUMAN, HUMAN, BLACK, 9, 0,
               "e6d6c5b6b5b4a5f6c4c3a3c6b3a4f5c2d2d3e3a6a7f3f4g5c1g4g3d1e1e2f1b2f2h3a1a2h6a8h5b7g6b1h4h7f7h2"
               "c7d8g7h8g2e8d7e7b8c8f8",
               0, "g8g1"},
        Script{"EndgamePondering", HUMAN, COMPUTER, BLACK, 2, 1,
               "e6d6c5b6b5b4a5f6c4c3a3c6b3a4f5c2d2d3e3a6a7f3f4g5c1g4g3d1e1e2f1b2f2h3a1a2h6a8h5b7g6b1h4h7", 4}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

// The menu follows: its items are enabled only when their commands would do something.
TEST_F(UndoTest, NothingToTakeBackWithoutAHumanOrBeforeTheFirstMove)
{
    const HWND menu = WinWindowFromID(frame_, FID_MENU);
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, IDM_UNDO));
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, IDM_HINT));
    Configure(HUMAN, HUMAN, BLACK, 3);
    New();
    ASSERT_TRUE(AtHumanTurn());
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    ASSERT_TRUE(PumpUntil([&] { return WinIsMenuItemEnabled(menu, IDM_HINT) == TRUE; }));
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, IDM_UNDO));
    ASSERT_TRUE(HumanMove(ParseSquare("f5")));
    ASSERT_TRUE(PumpUntil([&] { return WinIsMenuItemEnabled(menu, IDM_UNDO) == TRUE; }));
    Choose(IDM_UNDO);
    ASSERT_TRUE(AtHumanTurn());
    EXPECT_TRUE(WinIsMenuItemEnabled(menu, IDM_REDO));
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, IDM_UNDO));

    Configure(COMPUTER, COMPUTER, BLACK, 1);
    New();
    ASSERT_TRUE(PumpUntil([] { return Played() >= 4; }));
    EXPECT_FALSE(CanUndo());
}

// The 17 moves leave white, the computer, a search at depth 9 that takes a quarter of a second.
TEST_F(UndoTest, UndoDuringTheComputersSearchLeavesOneGameThreadAndItsReplyIsAFreshSearch)
{
    const char* const line = "c4e3f6b4e2g7b3e1f3f4d1c5g4d3b5c1d6";
    Configure(HUMAN, COMPUTER, BLACK, 9);
    Paste(line);
    // Undo as soon as the computer's turn has begun: on many idle cores the whole search takes a
    // few hundredths of a second, so any wait here could outlast it.
    ASSERT_TRUE(PumpUntil([] { return g_gameThread.load() != 0 && Played() >= 17 && ComputerThinking(); }));
    const TID searching = g_gameThread.load();
    ASSERT_EQ(Played(), 17) << "the computer answered before Undo";
    Choose(IDM_UNDO);
    ASSERT_TRUE(AtHumanTurn());
    EXPECT_FALSE(Running(searching));
    EXPECT_EQ(platform::RunningThreadCount(), 1);
    EXPECT_EQ(Played(), 16);

    ASSERT_TRUE(HumanMove(ParseSquare("d6")));
    ASSERT_TRUE(AtHumanTurn());
    GameText game = ReadGame(line, BLACK);
    ASSERT_TRUE(game.ok());
    Position& p = game.position;
    p.cursor = -1;
    ASSERT_TRUE(NextMove(p));
    std::lock_guard lock(g_gameMutex);
    ASSERT_EQ(g_record.played, 18);
    EXPECT_EQ(g_record.moves.squares[17], SearchWithRoot(p, 9, WinScore[WHITE], 9));
}

TEST_F(UndoTest, UndoDuringPonderingStopsEveryWorkerOfTheOldTurn)
{
    Configure(HUMAN, COMPUTER, BLACK, 10, 1);
    Paste("c4e3f6b4e2g7b3e1f3f4d1c5g4d3b5c1d6a2");
    ASSERT_TRUE(AtHumanTurn());
    ASSERT_GT(g_ponderCount.load(), 0u);
    std::vector<TID> old{g_gameThread.load()};
    for (uint32_t i = 0; i < g_ponderCount.load(); ++i)
        old.push_back(g_ponderSlots[i].thread.load());
    Choose(IDM_UNDO);
    ASSERT_TRUE(AtHumanTurn());
    for (TID tid : old)
        EXPECT_FALSE(Running(tid)) << tid;
    // The human's turn after Undo thinks afresh: its own workers and the new game thread.
    EXPECT_LE(platform::RunningThreadCount(), 1 + static_cast<int>(g_ponderCount.load()));
}

TEST_F(UndoTest, CopyThenPasteOfAFinishedGameGivesTheSamePosition)
{
    Configure(HUMAN, HUMAN, BLACK, 3);
    Paste(std::string(kGameWithPass));
    HWND dialog = 0;
    ASSERT_TRUE(PumpUntil([&] { return (dialog = pt::DialogOnThread(g_gameThread.load())) != 0; }));
    const Shot finished = TakeShot();
    EXPECT_EQ(finished.discs[BLACK] + finished.discs[WHITE], 64);
    pt::ChooseMenu(frame_, IDM_COPYGAME);
    pt::DispatchPending();
    char copied[256];
    WinQueryClipboardText(sizeof copied, copied);
    EXPECT_STREQ(copied, kGameWithPass);

    New();
    ASSERT_TRUE(AtHumanTurn());
    Paste(copied);
    ASSERT_TRUE(PumpUntil([&] { return pt::DialogOnThread(g_gameThread.load()) != 0; }));
    EXPECT_TRUE(TakeShot().board == finished.board);
}

// A bad text opens the message naming its first bad move or byte, on the UI thread, and leaves
// the game as it was: the same thread waits for the same human move. The clipboard is taken
// whole: a NUL does not end the text, and nothing at all is no game either.
TEST_F(UndoTest, PastingABadTextNamesTheFirstBadMoveAndChangesNothing)
{
    Configure(HUMAN, HUMAN, BLACK, 3);
    New();
    ASSERT_TRUE(HumanMove(ParseSquare("f5")));
    ASSERT_TRUE(AtHumanTurn());
    const TID game = g_gameThread.load();
    const Shot before = TakeShot();
    const std::string finished = std::string(kGameWithPass) + "a1";
    struct Case {
        std::string text;
        const char* message;
    };
    for (const Case& c :
         {Case{"f5 d6 a1", "Move 3 'a1': not a legal move for black."}, Case{"f5 hello", "Move 2 'hello': not a move."},
          Case{finished, "Move 61 'a1': the game is already over."},
          Case{std::string("f5\0d6c3", 7), "Line 1 holds a character that no game record has (byte 0x00)."},
          Case{"f5d6\n\x01", "Line 2 holds a character that no game record has (byte 0x01)."},
          Case{"", "It holds no moves."}, Case{" \n\t\r\n", "It holds no moves."}}) {
        platform::SetLayerClipboardBytes(c.text);
        std::string shown;
        std::thread reader([&] {
            const HWND dialog = pt::WaitForDialog(IDD_BADGAME);
            WindowInfo info;
            if (pt::ControlInfo(dialog, IDC_BADMOVE, &info))
                shown = info.text;
            pt::Click(dialog, DID_OK);
        });
        pt::ChooseMenu(frame_, IDM_PASTEGAME);
        pt::DispatchPending();  // runs the message until the reader closes it
        reader.join();
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        EXPECT_EQ(g_gameThread.load(), game);
        EXPECT_TRUE(TakeShot() == before);
        EXPECT_TRUE(AwaitingHuman());
    }
}

}  // namespace
