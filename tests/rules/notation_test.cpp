// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/moves.h"
#include "rules/notation.h"

namespace {

// A whole game (the engine's own at depth 2) in which white has to pass before its g1, and which
// ends with a full board.
const char* const kGameWithPass =
    "e6 d6 c5 b6 b5 b4 a5 f6 c4 c3 a3 c6 b3 a4 f5 c2 d2 d3 e3 a6 a7 f3 f4 g5 c1 g4 g3 d1 e1 e2 "
    "f1 b2 f2 h3 a1 a2 h6 a8 h5 b7 g6 b1 h4 h7 f7 h2 c7 d8 g7 h8 g2 e8 d7 e7 b8 c8 f8 g8 pass g1 h1";

// Copies only the first count entries, so whatever the array holds beyond them can't affect a
// comparison.
std::vector<int> Squares(const MoveList& moves) { return {moves.squares, moves.squares + moves.count}; }

// Removes the space together with the word, so "g8 pass g1" becomes "g8 g1". A pass at the very
// start of the text, with no space before it, would stay.
std::string WithoutPasses(std::string text)
{
    for (size_t at; (at = text.find(" pass")) != std::string::npos;)
        text.erase(at, 5);
    return text;
}

TEST(Notation, SquareNamesCountRowsFromTheTop)
{
    // Row 1 is rank 8 and column 1 is file a, so the rank is 9 minus the row: 46 is row 4, column
    // 6, which gives f5.
    EXPECT_EQ(SquareName(11), "a8");
    EXPECT_EQ(SquareName(88), "h1");
    EXPECT_EQ(SquareName(46), "f5");
    for (int s = 11; s <= 88; ++s) {
        // The range from 11 to 88 also runs over frame cells such as 19 and 20, which have no name
        // to read back.
        if (s % 10 >= 1 && s % 10 <= 8) {
            EXPECT_EQ(ParseSquare(SquareName(s)), s) << s;
        }
    }
}

TEST(Notation, ReadsEverySpellingOfTheSameMoves)
{
    // Moves may run together, use either case, be split by commas or any of these blanks, or be
    // given as square numbers: 46, 34 and 63 are f5, d6 and c3. The last text mixes both spellings
    // without a blank between them.
    for (const char* text : {"f5d6c3", "F5 d6 C3", " f5,\td6\r\nc3 ", "46 34 63", "f5 34C3"}) {
        const GameText game = ReadGame(text, BLACK);
        ASSERT_TRUE(game.ok()) << text << ": " << DescribeBadMove(game);
        EXPECT_EQ(Squares(game.moves), (std::vector<int>{46, 34, 63})) << text;
        EXPECT_EQ(game.written, 3) << text;
        EXPECT_EQ(game.position.sideToMove, WHITE) << text;
    }
}

TEST(Notation, TheFirstColourDecidesWhichMovesAreLegal)
{
    // d6 is an opening move for white only and f5 for black only, so the same text can be right or
    // wrong depending on the colour passed in.
    EXPECT_TRUE(ReadGame("d6", WHITE).ok());
    const GameText game = ReadGame("f5", WHITE);
    EXPECT_EQ(game.badIndex, 1);
    EXPECT_EQ(game.reason, "not a legal move for white");
}

TEST(Notation, NamesTheFirstBadMove)
{
    // This text has 61 words, 60 moves and one pass. The pass counts as a written move, so
    // anything added after it is number 62.
    const std::string finished = kGameWithPass;
    struct Case {
        std::string text;
        int index;
        const char* move;
        const char* reason;
    };
    // Reading stops at the first fault, so z9 after a1 is not reported. A run of squares is cut
    // into pairs, which makes zz the third move of "f5d6zz", and c alone the third of "f5d6c",
    // while "hello" is reported whole. 55 is a well-formed square number but occupied, so it fails
    // as illegal and not as unreadable.
    const Case cases[] = {
        {"f5 d6 a1", 3, "a1", "not a legal move for black"},
        {"f5 d6 a1 z9", 3, "a1", "not a legal move for black"},
        {"f5 z9", 2, "z9", "not a move"},
        {"f5 i1", 2, "i1", "not a move"},
        {"f5 55", 2, "55", "not a legal move for white"},
        {"f5d6zz c3", 3, "zz", "not a move"},
        {"f5 hello", 2, "hello", "not a move"},
        {"f5d6c", 3, "c", "not a move"},
        {"f5 pass", 2, "pass", "white has a legal move and may not pass"},
        {finished + " a1", 62, "a1", "the game is already over"},
        {finished + " pass", 62, "pass", "the game is already over"},
    };
    for (const Case& c : cases) {
        const GameText game = ReadGame(c.text, BLACK);
        EXPECT_EQ(game.badIndex, c.index) << c.text;
        EXPECT_EQ(game.badText, c.move) << c.text;
        EXPECT_EQ(game.reason, c.reason) << c.text;
    }
}

TEST(Notation, TheBadMoveIsShownPrintableAndShort)
{
    EXPECT_EQ(DescribeBadMove(ReadGame("f5 d6 a1", BLACK)), "move 3 'a1': not a legal move for black");
    // The escape byte comes out as a question mark, so a message can't send control sequences to a
    // terminal.
    EXPECT_EQ(DescribeBadMove(ReadGame("f5 x\x1b[2Jy", BLACK)), "move 2 'x?[2Jy': not a move");
    // A long word is cut to 20 characters followed by three dots.
    EXPECT_EQ(DescribeBadMove(ReadGame("f5 " + std::string(5000, 'q'), BLACK)),
              "move 2 '" + std::string(20, 'q') + "...': not a move");
}

TEST(Notation, ForcedPassesMayBeLeftOutOrWritten)
{
    const GameText written = ReadGame(kGameWithPass, BLACK);
    const GameText implied = ReadGame(WithoutPasses(kGameWithPass), BLACK);
    ASSERT_TRUE(written.ok()) << DescribeBadMove(written);
    ASSERT_TRUE(implied.ok()) << DescribeBadMove(implied);
    // The pass is not stored in the move list: 61 written words leave 60 squares, and both
    // readings give the same list.
    EXPECT_EQ(written.moves.count, 60);
    EXPECT_EQ(Squares(written.moves), Squares(implied.moves));
    EXPECT_EQ(written.position.discs[BLACK], 20);
    EXPECT_EQ(written.position.discs[WHITE], 44);
}

TEST(Notation, FormattedGameReadsBackToTheSamePosition)
{
    const GameText game = ReadGame(kGameWithPass, BLACK);
    const std::string text = FormatGame(game.moves);
    // The passes have to go before the spaces, because WithoutPasses finds them by the space in
    // front.
    std::string expected = WithoutPasses(kGameWithPass);
    std::erase(expected, ' ');
    EXPECT_EQ(text, expected);
    const GameText again = ReadGame(text, BLACK);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(std::memcmp(again.position.board, game.position.board, sizeof game.position.board), 0);
    EXPECT_EQ(FormatGame(MoveList{}), "");
}

TEST(Notation, AnEmptyTextIsTheInitialPosition)
{
    const GameText game = ReadGame(" \n", WHITE);
    EXPECT_TRUE(game.ok());
    EXPECT_EQ(game.moves.count, 0);
    // With no moves to alternate the turn, the side to move is simply the first colour given.
    EXPECT_EQ(game.position.sideToMove, WHITE);
    EXPECT_EQ(game.position.empties, 60);
}

}  // namespace
