// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cores.h"
#include "rules/masks.h"
#include "rules/moves.h"
#include "rules/notation.h"
#include "tools/arguments.h"
#include "tools/levels.h"
#include "tools/line.h"
#include "tools/search_threads.h"

namespace {

// The largest --threads value that both commands below accept; their defaults stop at 8 however
// many cores there are.
constexpr int kMaxThreads = 1024;

// The score of a share of points as an Elo difference, kept finite at 0 and 1.
double EloOf(double share)
{
    // A share of 1 would take the logarithm of 0 and a share of 0 would divide by it. The ends of
    // RunMatch's interval can also fall outside 0 to 1, so the clamp holds every result to about
    // -1200 to +1200. A share of 0.75 gives about +191.
    share = std::clamp(share, 0.001, 0.999);
    return -400 * std::log10(1 / share - 1);
}

// Final disc counts by player rather than by colour, so RunMatch can add them up across games with
// the colours swapped.
struct GameDiscs {
    int discsA;
    int discsB;
};

// Plays the game from the position after `opening` to its end, `a` taking colour `colourA`.
GameDiscs PlayGame(const Level& a, const Level& b, int colourA, const Position& opening, double seconds, int threads,
                   TranspositionTable& table)
{
    Position game = opening;
    // One table serves the whole match. Clearing it here keeps entries of earlier games out of
    // this one.
    table.Clear();
    int colour = game.sideToMove;
    // A pass goes through continue, which still switches the colour. Two failed SetTurn calls in a
    // row mean neither side can move, and that ends the game; a full board ends the same way.
    for (bool passed = false;; colour = OtherColour(colour)) {
        if (!SetTurn(game, colour)) {
            if (passed)
                break;
            passed = true;
            continue;
        }
        passed = false;
        // The level searches a copy, so the game stays as SetTurn left it for the FindMove and
        // PlayMove that follow.
        Position searched = game;
        const int square = PlayLevel(colour == colourA ? a : b, searched, seconds, threads, table);
        // An illegal answer ends the whole program without a summary, since a game that cannot go
        // on has no result to count.
        if (!FindMove(game, square)) {
            std::fprintf(stderr, "vantrel-engine: %d is not a legal move\n", square);
            std::exit(1);
        }
        PlayMove(game, square);
    }
    return {game.discs[colourA], game.discs[OtherColour(colourA)]};
}

}  // namespace

// Returns 0 once the summary is printed; any bad option or opening returns usageError's result
// before the first game is played.
int RunMatch(int argc, char** argv, int (*usageError)(const std::string&))
{
    Level a, b;
    bool hasA = false, hasB = false;
    std::string openingsFile;
    double seconds = kMasterSeconds;
    int threads = std::min(UsableCores(), 8);
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // The name is checked before the value, so an unknown option at the end of the line is
        // reported as unknown and not as lacking a value.
        if (option != "--a" && option != "--b" && option != "--openings" && option != "--time" && option != "--threads")
            return usageError("match: unknown option '" + option + "'");
        if (i + 1 >= argc)
            return usageError("match: " + option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--a" || option == "--b") {
            if (!ParseLevel(value, option == "--a" ? a : b))
                return usageError("match: " + option +
                                  " must be beginner, amateur, expert, master or a depth from 1 to 10, not '" + value +
                                  "'");
            (option == "--a" ? hasA : hasB) = true;
        } else if (option == "--openings") {
            openingsFile = value;
        } else if (option == "--time") {
            if (!ParseSeconds(value, seconds))
                return usageError("match: --time must be a number of seconds above 0 and up to 3600, not '" + value +
                                  "'");
        } else if (!ParseInt(value, 1, kMaxThreads, threads)) {
            return usageError("match: --threads must be a whole number from 1 to " + std::to_string(kMaxThreads) +
                              ", not '" + value + "'");
        }
    }
    if (!hasA || !hasB || openingsFile.empty())
        return usageError("match: --a, --b and --openings are all needed");

    std::ifstream in(openingsFile);
    if (!in)
        return usageError("match: cannot read '" + openingsFile + "'");
    std::vector<std::pair<std::string, Position>> openings;
    std::string text;
    // The count goes up for blank and comment lines too, so the number in an error message matches
    // the line in the file.
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        if (text.empty() || text[0] == '#')
            continue;
        Position p;
        std::string last;
        if (const std::string error = PlayLine(text, BLACK, p, last); !error.empty())
            return usageError("match: " + openingsFile + " line " + std::to_string(lineNumber) + ": " + error);
        // An opening may leave the next side without a move, and PlayGame handles that pass. It is
        // refused only when neither colour can move.
        if (!SetTurn(p, p.sideToMove) && !SetTurn(p, OtherColour(p.sideToMove)))
            return usageError("match: " + openingsFile + " line " + std::to_string(lineNumber) + ": the game is over");
        openings.push_back({text, p});
    }
    if (openings.empty())
        return usageError("match: '" + openingsFile + "' holds no opening");

    TranspositionTable table;
    int wins = 0, draws = 0, losses = 0, game = 0;
    double discSum = 0, points = 0, pointsSquared = 0;
    for (const auto& [line, position] : openings) {
        // Each opening is played twice with the colours swapped, so an opening that favours one
        // colour helps both levels equally.
        for (const int colourA : {BLACK, WHITE}) {
            const GameDiscs r = PlayGame(a, b, colourA, position, seconds, threads, table);
            // The exact comparisons with 1.0 and 0.5 below hold because point is only ever one of
            // these three constants.
            const double point = r.discsA > r.discsB ? 1.0 : r.discsA == r.discsB ? 0.5 : 0.0;
            (point == 1.0 ? wins : point == 0.5 ? draws : losses) += 1;
            points += point;
            pointsSquared += point * point;
            discSum += r.discsA - r.discsB;
            std::printf("game %d: %s, %s %s: %d-%d %s\n", ++game, line.c_str(), a.name.c_str(), ColourName(colourA),
                        r.discsA, r.discsB,
                        point == 1.0   ? "win"
                        : point == 0.5 ? "draw"
                                       : "loss");
            std::fflush(stdout);
        }
    }
    // At least 2, as the openings are not empty. Points of 1, 1, 0.5 and 0 give a share of 0.625
    // and a spread of about 0.207, so the interval runs from about 0.22 to 1.03 and EloOf clamps
    // its upper end.
    const double n = game;
    const double share = points / n;
    // A 95% interval from the spread of the games' points.
    const double spread = std::sqrt(std::max(0.0, pointsSquared / n - share * share) / n);
    std::printf("%s vs %s: %d wins, %d draws, %d losses (%.1f%%), mean discs %+.1f, Elo %+.0f [%+.0f, %+.0f]\n",
                a.name.c_str(), b.name.c_str(), wins, draws, losses, 100 * share, discSum / n, EloOf(share),
                EloOf(share - 1.96 * spread), EloOf(share + 1.96 * spread));
    return 0;
}

namespace {

// The eight symmetries of the board on a mask.
uint64_t FlipVertical(uint64_t x) { return __builtin_bswap64(x); }
// Reverses the bits of each byte by swapping neighbours, then pairs, then halves: 0x01 becomes
// 0x02, 0x08 and at last 0x80.
uint64_t FlipHorizontal(uint64_t x)
{
    x = ((x >> 1) & 0x5555555555555555u) | ((x & 0x5555555555555555u) << 1);
    x = ((x >> 2) & 0x3333333333333333u) | ((x & 0x3333333333333333u) << 2);
    return ((x >> 4) & 0x0f0f0f0f0f0f0f0fu) | ((x & 0x0f0f0f0f0f0f0f0fu) << 4);
}
// Swaps rows and columns, moving bit 8r + c to 8c + r, by exchanging blocks of 4, 2 and 1 squares
// across the diagonal. Bit 7 goes to 35, 49 and then 56.
uint64_t FlipDiagonal(uint64_t x)
{
    uint64_t t = 0x0f0f0f0f00000000u & (x ^ (x << 28));
    x ^= t ^ (t >> 28);
    t = 0x3333000033330000u & (x ^ (x << 14));
    x ^= t ^ (t >> 14);
    t = 0x5500550055005500u & (x ^ (x << 7));
    return x ^ t ^ (t >> 7);
}

// The same position up to symmetry gives the same key: the least of its eight forms.
std::pair<uint64_t, uint64_t> CanonicalForm(uint64_t black, uint64_t white)
{
    std::pair<uint64_t, uint64_t> least{black, white};
    // The three bits of s switch the three flips on and off, which gives all eight forms. Both
    // masks must take the same flips to remain one position.
    for (int s = 0; s < 8; ++s) {
        uint64_t b = black, w = white;
        if (s & 1)
            b = FlipVertical(b), w = FlipVertical(w);
        if (s & 2)
            b = FlipHorizontal(b), w = FlipHorizontal(w);
        if (s & 4)
            b = FlipDiagonal(b), w = FlipDiagonal(w);
        least = std::min(least, {b, w});
    }
    return least;
}

// Every line of `plies` moves from the initial position (passes are forced and not counted),
// one per position up to symmetry.
void CollectLines(Position& p, int plies, std::string& line, std::set<std::pair<uint64_t, uint64_t>>& seen,
                  std::vector<std::string>& lines)
{
    // Duplicates are dropped only at full length, so the first line to reach a position stands for
    // it and its mirror images.
    if (plies == 0) {
        if (seen.insert(CanonicalForm(DiscMask(p, BLACK), DiscMask(p, WHITE))).second)
            lines.push_back(line);
        return;
    }
    Position scan = p;
    // The other colour moves on when the first must pass. If neither can, the game ended too early
    // and the line is dropped.
    if (!SetTurn(scan, scan.sideToMove) && !SetTurn(scan, OtherColour(scan.sideToMove)))
        return;
    do {
        const Position child = ChildAfterMove(scan);
        Position next = child;
        const size_t length = line.size();
        line += SquareName(scan.move);
        CollectLines(next, plies - 1, line, seen, lines);
        // All levels of the recursion share one string, so the move is cut off again before the
        // next one is tried.
        line.resize(length);
    } while (NextMove(scan));
}

}  // namespace

int RunOpenings(int argc, char** argv, int (*usageError)(const std::string&))
{
    int plies = 6, count = 50, maxValue = 20, depth = 12, seed = 1;
    int threads = std::min(UsableCores(), 8);
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // Each option with the variable it sets and its allowed range, both ends included.
        struct {
            const char* name;
            int* value;
            int low, high;
        } const numbers[] = {{"--plies", &plies, 1, 20},          {"--count", &count, 1, 100000},
                             {"--max-value", &maxValue, 0, 9999}, {"--depth", &depth, 1, 30},
                             {"--seed", &seed, 0, 999999},        {"--threads", &threads, 1, kMaxThreads}};
        bool known = false;
        for (const auto& number : numbers) {
            if (option != number.name)
                continue;
            known = true;
            if (i + 1 >= argc || !ParseInt(argv[i + 1], number.low, number.high, *number.value))
                return usageError("openings: " + option + " needs a whole number from " + std::to_string(number.low) +
                                  " to " + std::to_string(number.high));
            ++i;
        }
        if (!known)
            return usageError("openings: unknown option '" + option + "'");
    }
    Position start;
    std::string none;
    PlayLine("", BLACK, start, none);
    std::set<std::pair<uint64_t, uint64_t>> seen;
    std::vector<std::string> lines;
    std::string line;
    CollectLines(start, plies, line, seen, lines);
    std::mt19937 random(static_cast<unsigned>(seed));
    // The walk lists lines with the same first moves together, so taking the first ones unshuffled
    // would give openings much alike. The seed makes the choice repeatable.
    std::shuffle(lines.begin(), lines.end(), random);
    // RunMatch skips this line because of its leading #. The count in it is of all distinct
    // positions, before the value filter.
    std::printf(
        "# %d-ply openings whose value at depth %d is within %d of even (vantrel-engine openings --plies %d "
        "--count %d --max-value %d --depth %d --seed %d); %zu positions up to symmetry\n",
        plies, depth, maxValue, plies, count, maxValue, depth, seed, lines.size());
    TranspositionTable table;
    int kept = 0;
    for (const std::string& text : lines) {
        // Checked before the search, so none is spent once enough are kept. If the lines run out
        // first, fewer are printed and the command still succeeds.
        if (kept == count)
            break;
        Position p;
        std::string last;
        PlayLine(text, BLACK, p, last);
        // Openings after which the side to move would have to pass are left out.
        if (!SetTurn(p, p.sideToMove))
            continue;
        const MasterReport r = ParallelMasterSearch(p, 3600, threads, table, depth);
        // The limit is inclusive and applies to either side's advantage: with 20, a value of -20
        // stays and 21 goes.
        if (std::abs(r.value) > maxValue)
            continue;
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        ++kept;
    }
    return 0;
}
