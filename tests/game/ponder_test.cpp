// SPDX-License-Identifier: GPL-3.0-or-later
// Pondering: the batch of workers of one human turn, directly and within whole games.

#include "base/cores.h"
#include "tests/game/game_fixture.h"

namespace {

// g_game after `plies` random moves from the initial position, with the colour to move set and
// its first move found, as the game thread leaves it at a human turn.
int SetUpHumanTurn(uint32_t seed, int plies)
{
    std::mt19937 random(seed);
    Position p;
    ResetPosition(p);
    int colour = BLACK;
    for (int ply = 0; ply < plies; ++ply) {
        std::vector<int> moves = LegalMoves(p, colour);
        if (moves.empty()) {
            colour = OtherColour(colour);
            moves = LegalMoves(p, colour);
            if (moves.empty())
                break;
        }
        Play(p, colour, moves[random() % moves.size()]);
        colour = OtherColour(colour);
    }
    if (LegalMoves(p, colour).empty())
        colour = OtherColour(colour);
    {
        std::lock_guard lock(g_gameMutex);
        g_game = p;
    }
    SetTurn(g_game, colour);
    return colour;
}

// The reply the computer would choose by its own search after the human's move.
int32_t DirectReply(const Position& beforeHumanMove, int human, int humanMove)
{
    Position p = beforeHumanMove;
    Play(p, human, humanMove);
    if (!SetTurn(p, OtherColour(human)))
        return 0;
    return Search(p, g_searchDepth.load(), WinScore[OtherColour(human)]);
}

void WaitForAllWorkers()
{
    for (uint32_t i = 0; i < g_ponderCount.load(); ++i) {
        TID tid = g_ponderSlots[i].thread.load();
        DosWaitThread(&tid, DCWW_WAIT);
    }
}

class PonderTest : public ::testing::Test {
protected:
    void TearDown() override { StopAllWorkers(); }
};

TEST_F(PonderTest, EachWorkerRepliesAsTheComputersOwnSearchWould)
{
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        g_searchDepth.store(3);
        const int human = SetUpHumanTurn(seed, 10 + 2 * static_cast<int>(seed));
        const Position before = g_game;
        StartPondering();
        WaitForAllWorkers();

        // One slot per human move after which the computer can move, in the order of the moves.
        std::vector<int> answerable;
        for (int m : LegalMoves(before, human))
            if (DirectReply(before, human, m) != 0)
                answerable.push_back(m);
        ASSERT_EQ(g_ponderCount.load(), answerable.size()) << "seed " << seed;
        for (uint32_t i = 0; i < g_ponderCount.load(); ++i) {
            const PonderSlot& slot = g_ponderSlots[i];
            EXPECT_EQ(slot.humanMove, answerable[i]);
            EXPECT_EQ(slot.depth, 3);
            EXPECT_EQ(slot.bound, WinScore[OtherColour(human)]);
            EXPECT_EQ(slot.reply.load(), DirectReply(before, human, slot.humanMove)) << "seed " << seed;
        }
        EXPECT_EQ(platform::RunningThreadCount(), 0);
    }
}

// A quick human stops the other workers while the answering one still runs; a slow one finds
// them all done. Both get the full search's reply.
TEST_F(PonderTest, QuickAndSlowHumansGetTheFullSearchsReply)
{
    for (bool slow : {false, true}) {
        g_searchDepth.store(5);
        const int human = SetUpHumanTurn(7, 20);
        const Position before = g_game;
        StartPondering();
        ASSERT_GT(g_ponderCount.load(), 1u);
        const int32_t humanMove = g_ponderSlots[g_ponderCount.load() - 1].humanMove;
        if (slow)
            WaitForAllWorkers();
        StopOtherWorkers(humanMove);
        EXPECT_LE(platform::RunningThreadCount(), 1);
        EXPECT_EQ(TakePonderedReply(humanMove), DirectReply(before, human, humanMove));
        EXPECT_EQ(g_ponderCount.load(), 0u);
    }
}

TEST_F(PonderTest, AMoveThatLeavesTheComputerWithoutAMoveGetsNoSlot)
{
    // Search seeded positions for a human move after which the computer must pass.
    for (uint32_t seed = 1; seed < 5000; ++seed) {
        const int human = SetUpHumanTurn(seed, 40 + static_cast<int>(seed % 18));
        const Position before = g_game;
        for (int m : LegalMoves(before, human)) {
            Position after = before;
            Play(after, human, m);
            if (!LegalMoves(after, OtherColour(human)).empty())
                continue;
            g_searchDepth.store(2);
            StartPondering();
            for (uint32_t i = 0; i < g_ponderCount.load(); ++i)
                EXPECT_NE(g_ponderSlots[i].humanMove, m);
            StopOtherWorkers(m);
            EXPECT_EQ(platform::RunningThreadCount(), 0);
            return;
        }
    }
    FAIL() << "no position found";
}

// The endgame depth is decided before the human's move: 14 empty squares keep the set depth for
// the workers, 13 raise it to 13.
TEST_F(PonderTest, TheEndgameDepthIsAppliedBeforeTheHumansMove)
{
    for (int empties : {14, 13}) {
        g_searchDepth.store(2);
        uint32_t seed = 1;
        while (true) {
            SetUpHumanTurn(seed++, 60 - empties);
            if (g_game.empties == empties)
                break;
        }
        StartPondering();
        ASSERT_GT(g_ponderCount.load(), 0u);
        const int32_t expected = empties == 14 ? 2 : g_endgameEmpties;
        EXPECT_EQ(g_searchDepth.load(), expected);
        for (uint32_t i = 0; i < g_ponderCount.load(); ++i)
            EXPECT_EQ(g_ponderSlots[i].depth, expected);
        StopAllWorkers();
    }
}

// Plays on `now` the white moves that lead to `board`, trying the new white discs in every order.
bool FollowWhiteMoves(Position& now, const std::array<uint8_t, 100>& board)
{
    if (std::memcmp(now.board, board.data(), board.size()) == 0)
        return true;
    for (int square : LegalMoves(now, WHITE)) {
        if (board[square] != WHITE)
            continue;
        Position next = now;
        Play(next, WHITE, square);
        if (FollowWhiteMoves(next, board)) {
            now = next;
            return true;
        }
    }
    return false;
}

using PonderGameTest = GameWindowTest;

TEST_F(PonderGameTest, WorkersRunOnlyWithOneHumanOneComputerAndPonderingOn)
{
    struct Case {
        int32_t black, white, ponder;
        bool workers;
    };
    for (const Case c :
         {Case{HUMAN, HUMAN, 1, false}, Case{HUMAN, COMPUTER, 0, false}, Case{HUMAN, COMPUTER, 1, true}}) {
        Configure(c.black, c.white, BLACK, 10, c.ponder);
        ReplayMiddleGame();  // the workers search for about a second
        ASSERT_TRUE(PumpUntil(AwaitingHuman));
        EXPECT_EQ(platform::RunningThreadCount() > 1, c.workers) << c.black << c.white << c.ponder;
        EXPECT_EQ(g_ponderCount.load() > 0, c.workers);
    }
    Configure(COMPUTER, COMPUTER, BLACK, 9, 1);
    New();
    ASSERT_TRUE(PumpUntil(ComputerThinking));
    EXPECT_LE(platform::RunningThreadCount(), UsableCores()) << "the game thread and its search's helpers only";
    EXPECT_EQ(g_ponderCount.load(), 0u);
}

TEST_F(PonderGameTest, TheComputerAnswersWithThePonderedReply)
{
    // The human plays its first legal move three times; replaying the game with the computer's
    // own searches must give the same board after every answer.
    Configure(HUMAN, COMPUTER, BLACK, 3, 1);
    New();
    Position expected;
    ResetPosition(expected);
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(PumpUntil(AwaitingHuman));
        const int humanMove = LegalMoves(expected, BLACK).front();
        ASSERT_TRUE(HumanMove(humanMove));
        Play(expected, BLACK, humanMove);
        ASSERT_TRUE(PumpUntil(AwaitingHuman)) << "the computer answers";
        Position p = expected;
        p.sideToMove = WHITE;
        p.opponent = BLACK;
        p.cursor = -1;
        ASSERT_TRUE(NextMove(p));
        Play(expected, WHITE, Search(p, 3, WinScore[WHITE]));
        EXPECT_EQ(std::memcmp(BoardSnapshot().data(), expected.board, 100), 0) << "turn " << turn;
    }
}

// The human looks for a move after which the computer must pass: then every worker stops, the
// computer passes silently and the human's next turn starts a fresh batch.
TEST_F(PonderGameTest, AfterTheComputersPassTheNextHumanTurnPondersAfresh)
{
    std::mt19937 random(5);
    for (int game = 0; game < 30; ++game) {
        Configure(HUMAN, COMPUTER, BLACK, 1, 1);
        New();
        Position now;  // the game as the test follows it
        ResetPosition(now);
        for (;;) {
            ASSERT_TRUE(PumpUntil([] { return AwaitingHuman() || pt::DialogOnThread(g_gameThread.load()) != 0; }));
            // Follow the computer's answers (several when black passed) to the board shown.
            const auto board = BoardSnapshot();
            if (!FollowWhiteMoves(now, board)) {
                ADD_FAILURE() << "the board shows no sequence of white moves";
                return;
            }
            if (!AwaitingHuman())
                break;  // the game is over; try another one

            const std::vector<int> moves = LegalMoves(now, BLACK);
            ASSERT_FALSE(moves.empty());
            // The move that leaves the computer the fewest answers (random among equals).
            int chosen = 0;
            size_t fewest = 64;
            bool computerMustPass = false;
            for (int m : moves) {
                Position after = now;
                Play(after, BLACK, m);
                const size_t answers = LegalMoves(after, WHITE).size();
                if (answers < fewest || (answers == fewest && random() % 2 == 0)) {
                    fewest = answers;
                    chosen = m;
                    computerMustPass = answers == 0 && !LegalMoves(after, BLACK).empty();
                }
            }
            ASSERT_TRUE(HumanMove(chosen));
            Play(now, BLACK, chosen);
            if (!computerMustPass)
                continue;

            ASSERT_TRUE(PumpUntil(AwaitingHuman)) << "the human moves again";
            EXPECT_EQ(std::memcmp(BoardSnapshot().data(), now.board, 100), 0) << "white passed";
            const std::vector<int> next = LegalMoves(now, BLACK);
            ASSERT_GT(g_ponderCount.load(), 0u);
            for (uint32_t i = 0; i < g_ponderCount.load(); ++i)
                EXPECT_NE(std::find(next.begin(), next.end(), g_ponderSlots[i].humanMove), next.end());
            return;
        }
    }
    FAIL() << "no game gave the computer a pass";
}

TEST_F(PonderGameTest, NewDuringPonderingLeavesNoWorker)
{
    Configure(HUMAN, COMPUTER, BLACK, 10, 1);
    ReplayMiddleGame();  // the workers search for about a second
    ASSERT_TRUE(PumpUntil(AwaitingHuman));
    ASSERT_GT(platform::RunningThreadCount(), 1);
    Configure(HUMAN, HUMAN, BLACK, 3);
    New();
    ASSERT_TRUE(PumpUntil(AwaitingHuman));
    EXPECT_EQ(platform::RunningThreadCount(), 1);
    ASSERT_TRUE(HumanMove(35));
}

}  // namespace
