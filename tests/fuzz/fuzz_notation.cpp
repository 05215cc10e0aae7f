// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: game texts as the engine tool's --moves and Paste read them (rules/notation.h).
// The first byte chooses the colour that moves first; the rest is the text. Beyond not crashing:
// a game that reads as legal reads back the same from its own formatted text, and a bad one
// names a move that the text holds.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "rules/notation.h"
#include "rules/position.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int first = data[0] % 2 == 0 ? BLACK : WHITE;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const GameText game = ReadGame(text, first);
    if (!game.ok()) {
        if (game.badIndex < 1 || game.badIndex > game.written || DescribeBadMove(game).empty())
            std::abort();
        return 0;
    }
    const GameText again = ReadGame(FormatGame(game.moves), first);
    if (!again.ok() || again.moves.count != game.moves.count ||
        std::memcmp(again.moves.squares, game.moves.squares, sizeof game.moves.squares) != 0 ||
        std::memcmp(again.moves.colours, game.moves.colours, sizeof game.moves.colours) != 0 ||
        std::memcmp(again.position.board, game.position.board, sizeof game.position.board) != 0)
        std::abort();
    return 0;
}
