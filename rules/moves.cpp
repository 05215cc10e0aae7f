#include "rules/moves.h"

const int32_t MoveOrder[64] = {
    11, 18, 81, 88,                  // corners
    13, 16, 31, 38, 61, 68, 83, 86,  // edge squares two steps from a corner
    33, 36, 63, 66,                  // corners of the central 4 x 4 block
    23, 26, 32, 37, 62, 67, 73, 76,  // rows/columns 2 and 7 meeting columns/rows 3 and 6
    34, 35, 43, 46, 53, 56, 64, 65,  // the rest of the ring around the centre
    14, 15, 41, 48, 51, 58, 84, 85,  // middle squares of the edges
    22, 27, 72, 77,                  // diagonal neighbours of the corners
    12, 17, 21, 28, 71, 78, 82, 87,  // edge neighbours of the corners
    24, 25, 42, 47, 52, 57, 74, 75,  // rows/columns 2 and 7 meeting columns/rows 4 and 5
    44, 45, 54, 55,                  // the centre, never scanned
};

int NextMove(Position& p)
{
    const int me = p.sideToMove;
    const int other = p.opponent;
    int i = p.cursor + 1;
    p.directions = 0;
    while (i < 60) {
        const int s = MoveOrder[i];
        if (p.candidates[s] == 1) {
            unsigned found = 0;
            for (int k = 0; k < 8; ++k) {
                const int d = DirectionSteps[k];
                int c = s + d;
                if (p.board[c] != other)
                    continue;
                do
                    c += d;
                while (p.board[c] == other);
                if (p.board[c] == me)
                    found |= 1u << k;
            }
            if (found != 0) {
                p.directions = static_cast<uint8_t>(found);
                p.cursor = static_cast<int8_t>(i);
                p.move = static_cast<int8_t>(s);
                return 1;
            }
        }
        ++i;
    }
    return 0;
}

void PlayMove(Position& p, int square)
{
    const int me = p.sideToMove;
    const int other = p.opponent;
    const int s = square;

    --p.empties;
    ++p.discs[me];
    for (int d : DirectionSteps)
        --p.liberties[s + d];
    p.potential[other] += p.liberties[s];
    p.board[s] = static_cast<uint8_t>(me);

    for (int k = 0; k < 8; ++k) {
        if ((p.directions & (1u << k)) == 0)
            continue;
        const int d = DirectionSteps[k];
        int c = s + d;
        do {
            p.potential[me] -= p.liberties[c];
            p.potential[other] += p.liberties[c];
            p.board[c] = static_cast<uint8_t>(me);
            ++p.discs[me];
            c += d;
        } while (p.board[c] == other);
    }

    p.discs[other] = static_cast<int8_t>(64 - p.empties - p.discs[me]);

    // Only the squares around s can change: flips never change which squares are empty.
    for (int k = 0; k < 6; ++k)
        p.candidates[s + DirectionSteps[k]] = p.board[s + DirectionSteps[k]] == EMPTY;
    p.candidates[s] = 0;
    for (int k = 6; k < 8; ++k)
        p.candidates[s + DirectionSteps[k]] = p.board[s + DirectionSteps[k]] == EMPTY;
}
