#include "tools/line.h"

#include "rules/moves.h"

std::string SquareName(int square)
{
    const int row = square / 10;
    const int column = square % 10;
    return {static_cast<char>('a' + column - 1), static_cast<char>('0' + 9 - row)};
}

int ParseSquare(std::string_view token)
{
    if (token.size() != 2)
        return 0;
    const char first = token[0];
    const char second = token[1];
    if (second < '1' || second > '8')
        return 0;
    if (first >= '1' && first <= '8')
        return 10 * (first - '0') + (second - '0');
    const char letter = (first >= 'A' && first <= 'H') ? static_cast<char>(first - 'A' + 'a') : first;
    if (letter < 'a' || letter > 'h')
        return 0;
    return 10 * (9 - (second - '0')) + (letter - 'a' + 1);
}

int SetTurn(Position& p, int colour)
{
    p.sideToMove = static_cast<int8_t>(colour);
    p.opponent = static_cast<int8_t>(3 - colour);
    p.cursor = -1;
    return NextMove(p);
}

const char* ColourName(int colour) { return colour == BLACK ? "black" : "white"; }

std::string PlayLine(std::string_view line, int first, Position& p, std::string& lastMove)
{
    lastMove.clear();
    ResetPosition(p);
    int colour = first;
    SetTurn(p, colour);
    int place = 0;
    size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == ' ' || line[at] == ',' || line[at] == '\t'))
            ++at;
        if (at == line.size())
            break;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != ',' && line[end] != '\t')
            ++end;
        const std::string token(line.substr(at, end - at));
        at = end;
        ++place;
        const std::string where = "move " + std::to_string(place) + " '" + token + "'";
        lastMove = where;

        const bool pass = token == "pass";
        const int square = pass ? 0 : ParseSquare(token);
        if (!pass && square == 0)
            return where + ": not a move";

        const int canMove = SetTurn(p, colour);
        const int otherCanMove = SetTurn(p, 3 - colour);
        if (!canMove && !otherCanMove)
            return where + ": the game is already over";
        if (pass) {
            if (canMove)
                return where + ": " + ColourName(colour) + " has a legal move and may not pass";
            colour = 3 - colour;
            continue;
        }
        if (!canMove)
            colour = 3 - colour;  // a forced pass left out of the line
        int found = SetTurn(p, colour);
        while (found && p.move != square)
            found = NextMove(p);
        if (!found)
            return where + ": not a legal move for " + ColourName(colour);
        PlayMove(p, square);
        colour = 3 - colour;
    }
    SetTurn(p, colour);
    return "";
}
