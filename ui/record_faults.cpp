// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/record_faults.h"

#include <cstdio>

#include "platform/translate.h"

namespace {

std::string MoveFaultText(const GameText& move)
{
    const std::string index = std::to_string(move.badIndex);
    const std::string shown = BadMoveAsShown(move);
    const bool black = move.badColour == BLACK;
    switch (move.fault) {
    case MoveFault::None:
    case MoveFault::NotAMove: return TrArg(Tr("Files", "Move %1 '%2': not a move."), {index, shown});
    case MoveFault::GameOver: return TrArg(Tr("Files", "Move %1 '%2': the game is already over."), {index, shown});
    case MoveFault::MayNotPass:
        return TrArg(black ? Tr("Files", "Move %1 '%2': black has a legal move and may not pass.")
                           : Tr("Files", "Move %1 '%2': white has a legal move and may not pass."),
                     {index, shown});
    case MoveFault::NotLegal:
        return TrArg(black ? Tr("Files", "Move %1 '%2': not a legal move for black.")
                           : Tr("Files", "Move %1 '%2': not a legal move for white."),
                     {index, shown});
    }
    return {};
}

}  // namespace

std::string RecordFaultText(const RecordReading& reading)
{
    const std::string line = std::to_string(reading.line);
    switch (reading.fault) {
    case RecordFault::None: return {};
    case RecordFault::Empty: return Tr("Files", "It holds no moves.");
    case RecordFault::TooLarge: return Tr("Files", "It is larger than 1 MiB, which no game record is.");
    case RecordFault::BadByte: {
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", reading.byte);
        return TrArg(Tr("Files", "Line %1 holds a character that no game record has (byte %2)."), {line, byte});
    }
    case RecordFault::BadHeader:
        return TrArg(Tr("Files",
                        "Line %1: the starter must be black or white, and a position 64 squares of -, * and O "
                        "with the centre taken."),
                     {line});
    case RecordFault::BadPosition:
        return TrArg(Tr("Files",
                        "Line %1: the board is not an 8 \u00D7 8 position with its centre taken and a side to "
                        "move."),
                     {line});
    case RecordFault::BadGgf:
        return TrArg(Tr("Files", "Line %1: this is not a game of 8 \u00D7 8 Othello in the Generic Game Format."),
                     {line});
    case RecordFault::BadMove: return MoveFaultText(reading.moves);
    }
    return {};
}
