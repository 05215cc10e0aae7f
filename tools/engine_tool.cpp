// vantrel-engine: the rules and the computer player from the command line, for analysis, tests
// and benchmarks. Every figure is printed as one "key: value" line so that scripts can read it.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/cores.h"
#include "engine/counting_search.h"
#include "engine/opening_book.h"
#include "engine/review.h"
#include "engine/search.h"
#include "engine/search_copy.h"
#include "rules/moves.h"
#include "tools/arguments.h"
#include "tools/bench_positions.h"
#include "tools/levels.h"
#include "tools/line.h"
#include "tools/match.h"
#include "tools/perft.h"
#include "tools/search_threads.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int MAX_THREADS = 1024;
constexpr int kDefaultReviewDepth = 9;  // the game's default level

const char* const Usage =
    "usage: vantrel-engine COMMAND [OPTIONS]\n"
    "\n"
    "  perft DEPTH [--divide]\n"
    "      count the leaves of the move tree DEPTH plies deep (0..21) from the initial position,\n"
    "      black to move; a forced pass counts as a ply and a finished game is a leaf wherever it\n"
    "      is met. Prints the count of every depth up to DEPTH as it is done, or with --divide the\n"
    "      leaves below each first move. On one core of a current desktop depth 11 takes 1 s, and\n"
    "      each further depth about 10 times as long (12: 8 s, 13: 80 s, 14: 15 min, 15: 2.5 h)\n"
    "  search --depth D|--level LEVEL [--time S] [--first black|white] [--moves \"SEQ\"] [--threads N]\n"
    "         [--no-count] [--book [--seed N]]\n"
    "      play SEQ from the initial position, then make one computer turn with depth D (1..13;\n"
    "      13 when 13 or fewer squares are empty) and print the move, the depth used, the number\n"
    "      of search calls and the time; --no-count leaves out the counting run and the number\n"
    "      of calls with it. With --level master: the Master search for S seconds (default 1),\n"
    "      printing the depth it reached, its value (value_exact: 1 when it is the final disc\n"
    "      difference) and the nodes of all its threads\n"
    "  selfplay --depth D|--level LEVEL [--time S] [--first black|white] [--moves \"SEQ\"]\n"
    "           [--threads N] [--times] [--book [--seed N]]\n"
    "      play a whole game computer against computer from the position after SEQ and print\n"
    "      every move and the result; --times leaves out the counting run and ends with the\n"
    "      median, 90th percentile and worst time of the computer's moves and the moves before\n"
    "      the worst one\n"
    "  review --moves \"SEQ\" [--depth D|--level LEVEL [--time S]] [--first black|white] [--threads N]\n"
    "      search every position of the game SEQ as the computer would at depth D (1..10, by\n"
    "      default 9; 13 when 13 or fewer squares are empty) and print one line per move:\n"
    "      its number, colour, the move, the best move, the move's value, the best move's value\n"
    "      and what the move cost against the best one; values are from the mover's side, final\n"
    "      disc differences within the endgame depth, the evaluation's units before it. With\n"
    "      --level master each position has a Master search of S seconds (and the move played,\n"
    "      when it is not the best, one to the same depth), and lines whose values are both solved end in\n"
    "      \"exact\"\n"
    "  bench [--quick] [--baseline] [--threads N]\n"
    "      search the benchmark positions (depth 9, and 13 empty squares to the end) and print\n"
    "      the compiled copy of the search that ran, the chosen moves, the search calls and\n"
    "      their rate; --quick searches three positions of each set, --baseline runs the copy\n"
    "      for every x86-64 processor instead of the one chosen for this processor\n"
    "  --help\n"
    "      this text\n"
    "  --version\n"
    "      print the version\n"
    "\n"
    "SEQ: moves separated by spaces or commas, each a square number 11..88 (10 * row + column),\n"
    "a square as a1..h8 (letter = column, digit = 9 - row) or \"pass\"; a colour that must pass\n"
    "may also be left out. --first gives the colour that moves first (black by default).\n"
    "Errors print one line on stderr and exit with code 2.\n"
    "--threads N: the computer's turn shares its work (the root's moves, and the moves of nodes\n"
    "below it) out to N threads (search and selfplay: all the cores the tool may use; bench: 1);\n"
    "the chosen square is the same.\n"
    "LEVEL: beginner (depth 3), amateur (6), expert (9), a depth 1..10, or master (the Master\n"
    "search: S seconds a move, on N threads sharing one table; S may be a fraction such as 0.25).\n"
    "--book: while the position is in the opening book, the computer plays a book move without\n"
    "searching (\"book: 1\", or \"book\" on the move's line): one of those within 2 discs of the\n"
    "best, picked by the seed, which --seed N gives (else a random one, printed as \"seed:\").\n"
    "nodes: calls of Search, the root included, counted by a separate counting run of the same\n"
    "search on one thread; seconds: the time of the game's own Search, which counts nothing.\n";

// Text from the command line as it may be shown in a one-line message: control bytes (line
// breaks above all, which would split the message, and escape sequences, which the terminal
// would obey) are written as \n, \t or \xHH. That holds for the C1 controls too, both as the
// single bytes 0x80..0x9f that an 8-bit terminal obeys and in their UTF-8 form (0xc2 0x80..0x9f);
// other UTF-8 characters stay as they are, and bytes that are not UTF-8 are escaped.
std::string Printable(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    const auto escape = [&](unsigned char byte) {
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 15];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte == '\n') {
                out += "\\n";
            } else if (byte == '\t') {
                out += "\\t";
            } else if (byte < 0x20 || byte == 0x7f) {
                escape(byte);
            } else {
                out += text[i];
            }
            ++i;
            continue;
        }
        // The length of a well-formed UTF-8 sequence that starts here, or 0.
        const std::size_t length = byte >= 0xc2 && byte <= 0xdf   ? 2
                                   : byte >= 0xe0 && byte <= 0xef ? 3
                                   : byte >= 0xf0 && byte <= 0xf4 ? 4
                                                                  : 0;
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            wellFormed = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        }
        const bool c1 = wellFormed && byte == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0;
        if (wellFormed && !c1) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            const std::size_t count = c1 ? 2 : 1;
            for (std::size_t k = 0; k < count; ++k) {
                escape(static_cast<unsigned char>(text[i + k]));
            }
            i += count;
        }
    }
    return out;
}

// An argument echoed in a message: in quotes, so that an empty or blank one is still seen.
std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }

// Every error is one line on stderr and exit code 2.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "vantrel-engine: %s\n", Printable(message).c_str());
    return EXIT_USAGE;
}

// A command line that the tool cannot read: what is wrong, and where the usage is.
int UsageError(const std::string& what) { return Fail(what + "; try 'vantrel-engine --help'"); }

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---- perft -------------------------------------------------------------------------------

int RunPerft(int argc, char** argv)
{
    int depth = -1;
    bool divide = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--divide") {
            divide = true;
        } else if (arg.starts_with("-")) {
            return UsageError("perft: unknown option " + Quoted(arg));
        } else if (depth >= 0) {
            return UsageError("perft: one DEPTH only, not also " + Quoted(arg));
        } else if (!ParseInt(arg, 0, MAX_PERFT_DEPTH, depth)) {
            return UsageError("perft: DEPTH must be a whole number from 0 to " + std::to_string(MAX_PERFT_DEPTH) +
                              ", not " + Quoted(arg));
        }
    }
    if (depth < 0)
        return UsageError("perft: DEPTH is missing");
    Position p;
    ResetPosition(p);
    p.sideToMove = BLACK;
    p.opponent = WHITE;
    p.cursor = -1;
    uint64_t leaves = 0;
    double seconds = 0;
    if (divide) {
        const auto start = std::chrono::steady_clock::now();
        leaves = PerftDivide(p, depth, [](int square, uint64_t count) {
            std::printf("%s: %llu\n", SquareName(square).c_str(), static_cast<unsigned long long>(count));
            std::fflush(stdout);
        });
        seconds = SecondsSince(start);
    } else {
        // Every depth up to the one asked for, each as soon as it is counted: the shallower
        // ones together take about a tenth of the last, and a long run shows that it moves.
        for (int d = 1; d <= depth; ++d) {
            const auto start = std::chrono::steady_clock::now();
            leaves = Perft(p, d);
            seconds = SecondsSince(start);
            std::printf("depth_%d: leaves %llu seconds %.6f\n", d, static_cast<unsigned long long>(leaves), seconds);
            std::fflush(stdout);
        }
        if (depth == 0)
            leaves = Perft(p, 0);
    }
    std::printf("leaves: %llu\nseconds: %.6f\nleaves_per_second: %.0f\n", static_cast<unsigned long long>(leaves),
                seconds, seconds > 0 ? static_cast<double>(leaves) / seconds : 0.0);
    return 0;
}

// ---- search and selfplay -----------------------------------------------------------------

struct Options {
    int depth = 0;
    Level level;  // --level; when not given, the specified search at `depth`
    double seconds = kMasterSeconds;
    int first = BLACK;
    std::string moves;
    int threads = UsableCores();
    bool times = false;
    bool noCount = false;
    bool book = false;
    uint64_t seed = 0;
};

// The book move that --book plays in p, or 0 to search.
int BookSquare(const Options& options, const Position& p)
{
    if (!options.book)
        return 0;
    static const OpeningBook book = [] {
        OpeningBook b;
        if (!b.Load(BookPath()))
            std::fprintf(stderr, "vantrel-engine: no opening book at %s\n", BookPath().c_str());
        return b;
    }();
    return ChooseBookMove(book, p, options.seed);
}

// Returns -1 when the options parsed, else the exit code (after printing the error). flag: the
// command's own switch besides the common options, --times (selfplay) or --no-count (search),
// or none.
int ParseOptions(int argc, char** argv, std::string_view flag, Options& options, bool needsDepth = true)
{
    const std::string command = argv[1];
    bool hasDepth = false;
    bool hasSeed = false;
    bool hasLevel = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (!flag.empty() && option == flag) {
            (flag == "--times" ? options.times : options.noCount) = true;
            continue;
        }
        if (option == "--book" && command != "review") {
            options.book = true;
            continue;
        }
        if (option == "--seed" && command != "review") {
            if (i + 1 >= argc)
                return UsageError(command + ": --seed needs a value");
            int seed = 0;
            if (!ParseInt(argv[++i], 0, 999999, seed))
                return UsageError(command + ": --seed must be a whole number from 0 to 999999, not " + Quoted(argv[i]));
            options.seed = static_cast<uint64_t>(seed);
            hasSeed = true;
            continue;
        }
        if (option != "--depth" && option != "--first" && option != "--moves" && option != "--threads" &&
            option != "--level" && option != "--time")
            return UsageError(command + ": unknown option " + Quoted(option));
        if (i + 1 >= argc)
            return UsageError(command + ": " + std::string(option) + " needs a value");
        const std::string_view value = argv[++i];
        if (option == "--depth") {
            if (!ParseInt(value, 1, 13, options.depth))
                return UsageError(command + ": --depth must be a whole number from 1 to 13, not " + Quoted(value));
            hasDepth = true;
        } else if (option == "--level") {
            if (!ParseLevel(value, options.level))
                return UsageError(command +
                                  ": --level must be beginner, amateur, expert, master or a depth from 1 to 10, not " +
                                  Quoted(value));
            hasLevel = true;
        } else if (option == "--time") {
            if (!ParseSeconds(value, options.seconds))
                return UsageError(command + ": --time must be a number of seconds above 0 and up to 3600, not " +
                                  Quoted(value));
        } else if (option == "--first") {
            if (value == "black")
                options.first = BLACK;
            else if (value == "white")
                options.first = WHITE;
            else
                return UsageError(command + ": --first must be black or white, not " + Quoted(value));
        } else if (option == "--threads") {
            if (!ParseInt(value, 1, MAX_THREADS, options.threads))
                return UsageError(command + ": --threads must be a whole number from 1 to " +
                                  std::to_string(MAX_THREADS) + ", not " + Quoted(value));
        } else {
            options.moves = value;
        }
    }
    if (hasDepth && hasLevel)
        return UsageError(command + ": --depth and --level exclude each other");
    if (!hasDepth && !hasLevel && needsDepth)
        return UsageError(command + ": --depth or --level is missing");
    if (hasLevel && !options.level.master)
        options.depth = options.level.depth;
    if (hasSeed && !options.book)
        return UsageError(command + ": --seed needs --book");
    if (options.book && !hasSeed)
        options.seed = std::random_device{}() % 1000000;
    return -1;
}

// One computer turn as the game plays it: the endgame depth rule, then a root search.
// p has its colours set and NextMove has found its first move. The time is that of the game's
// own Search, on `threads` threads; the node count comes from a separate run of SearchCounting,
// alone on one thread, which visits the nodes that Search alone visits (and does the work for
// counting them that the game's search leaves out). Without `count` there is no counting run.
struct Turn {
    int square;
    int depth;
    uint64_t nodes;
    double seconds;
};

Turn ComputerTurn(Position& p, int threads, bool count = true)
{
    ApplyEndgameDepth(p);
    const int depth = g_searchDepth.load(std::memory_order_relaxed);
    uint64_t nodes = 0;
    Position counted = p;
    const int countedSquare = count ? SearchCounting(counted, depth, WinScore[p.sideToMove], nodes) : 0;
    const auto start = std::chrono::steady_clock::now();
    const int square = ParallelRootSearch(p, threads);
    const double seconds = SecondsSince(start);
    if (count && square != countedSquare) {
        std::fprintf(stderr, "vantrel-engine: the counting search chose %d, the search %d\n", countedSquare, square);
        std::exit(1);
    }
    return {square, depth, nodes, seconds};
}

int RunSearch(int argc, char** argv)
{
    Options options;
    if (const int code = ParseOptions(argc, argv, "--no-count", options); code >= 0)
        return code;
    Position p;
    std::string lastMove;
    const std::string error = PlayLine(options.moves, options.first, p, lastMove);
    if (!error.empty())
        return Fail(error);
    const int colour = p.sideToMove;
    g_searchDepth.store(options.depth, std::memory_order_relaxed);
    if (!SetTurn(p, colour)) {
        if (!SetTurn(p, OtherColour(colour)))
            return Fail("the game is over after " + (lastMove.empty() ? std::string("the line") : lastMove));
        std::printf("side: %s\nmove: pass\nnodes: 0\n", ColourName(colour));
        return 0;
    }
    if (const int square = BookSquare(options, p); square != 0) {
        std::printf("side: %s\nmove: %d\nnotation: %s\nbook: 1\nseed: %llu\nnodes: 0\n", ColourName(colour), square,
                    SquareName(square).c_str(), static_cast<unsigned long long>(options.seed));
        return 0;
    }
    if (options.level.master) {
        TranspositionTable table;
        const MasterReport r = ParallelMasterSearch(p, options.seconds, options.threads, table);
        std::printf(
            "side: %s\nmove: %d\nnotation: %s\ndepth: %d\nvalue: %d\nvalue_exact: %d\nthreads: %d\nnodes: %llu\n"
            "seconds: %.6f\nnodes_per_second: %.0f\n",
            ColourName(colour), r.square, SquareName(r.square).c_str(), r.depth, r.value, r.exact ? 1 : 0,
            options.threads, static_cast<unsigned long long>(r.nodes), r.seconds,
            r.seconds > 0 ? static_cast<double>(r.nodes) / r.seconds : 0.0);
        return 0;
    }
    const Turn turn = ComputerTurn(p, options.threads, !options.noCount);
    std::printf("side: %s\nmove: %d\nnotation: %s\ndepth: %d\nthreads: %d\n", ColourName(colour), turn.square,
                SquareName(turn.square).c_str(), turn.depth, options.threads);
    if (!options.noCount)
        std::printf("nodes: %llu\n", static_cast<unsigned long long>(turn.nodes));
    std::printf("seconds: %.6f\n", turn.seconds);
    if (!options.noCount)
        std::printf("nodes_per_second: %.0f\n",
                    turn.seconds > 0 ? static_cast<double>(turn.nodes) / turn.seconds : 0.0);
    return 0;
}

// Plays the chosen square on `game`, whose side to move is set: finds it again among the legal
// moves, which sets its flipping directions. A square that is not among them would be a fault of
// the search; it ends the tool rather than being looked for for ever.
void PlayChosen(Position& game, int square)
{
    if (!FindMove(game, square)) {
        std::fprintf(stderr, "vantrel-engine: the search chose %d, which is not a legal move\n", square);
        std::exit(1);
    }
    PlayMove(game, square);
}

// The wait for one computer move, and the moves of the game before it.
struct TimedMove {
    double seconds;
    int ply;
    std::string before;
};

// The median, 90th percentile and worst of the computer's moves, and where the worst one was.
void PrintTimes(std::vector<TimedMove> moves)
{
    if (moves.empty())
        return;
    std::sort(moves.begin(), moves.end(), [](const TimedMove& a, const TimedMove& b) { return a.seconds < b.seconds; });
    const size_t n = moves.size();
    const double median = n % 2 ? moves[n / 2].seconds : (moves[n / 2 - 1].seconds + moves[n / 2].seconds) / 2;
    // The smallest time that at least 90 in 100 moves do not exceed.
    const double p90 = moves[(9 * n + 9) / 10 - 1].seconds;
    const TimedMove& worst = moves.back();
    std::printf(
        "computer_moves: %zu\nmedian_seconds: %.6f\np90_seconds: %.6f\nworst_seconds: %.6f\nworst_move: %d\n"
        "worst_after: %s\n",
        n, median, p90, worst.seconds, worst.ply, worst.before.c_str());
}

int RunSelfplay(int argc, char** argv)
{
    Options options;
    if (const int code = ParseOptions(argc, argv, "--times", options); code >= 0)
        return code;
    Position game;
    std::string lastMove;
    if (const std::string error = PlayLine(options.moves, options.first, game, lastMove); !error.empty())
        return Fail(error);
    g_searchDepth.store(options.depth, std::memory_order_relaxed);
    if (options.book)
        std::printf("seed: %llu\n", static_cast<unsigned long long>(options.seed));
    std::string line = options.moves;
    int colour = game.sideToMove;
    int ply = 0;
    uint64_t nodes = 0;
    double searchSeconds = 0;
    std::vector<TimedMove> times;
    TranspositionTable table;
    const auto start = std::chrono::steady_clock::now();
    // The turns alternate as in the game; a colour without a move passes, and the game is over
    // once neither colour has one, so no pass is reported after the last move. With --times the
    // counting run is left out: what is measured is the wait, and it is the longer part.
    for (;; colour = 3 - colour) {
        if (!SetTurn(game, colour)) {
            if (!SetTurn(game, 3 - colour))
                break;
            std::printf("move_%d: %s pass\n", ++ply, ColourName(colour));
            continue;
        }
        if (const int square = BookSquare(options, game); square != 0) {
            PlayChosen(game, square);
            line += (line.empty() ? "" : " ") + SquareName(square);
            std::printf("move_%d: %s %s (%d) book\n", ++ply, ColourName(colour), SquareName(square).c_str(), square);
            continue;
        }
        Turn turn;
        if (options.level.master) {
            const MasterReport r = ParallelMasterSearch(game, options.seconds, options.threads, table);
            turn = {r.square, r.depth, r.nodes, r.seconds};
        } else {
            turn = ComputerTurn(game, options.threads, !options.times);
        }
        nodes += turn.nodes;
        searchSeconds += turn.seconds;
        times.push_back({turn.seconds, ply + 1, line});
        PlayChosen(game, turn.square);
        line += (line.empty() ? "" : " ") + SquareName(turn.square);
        if (options.times)
            std::printf("move_%d: %s %s (%d) depth %d seconds %.6f\n", ++ply, ColourName(colour),
                        SquareName(turn.square).c_str(), turn.square, turn.depth, turn.seconds);
        else
            std::printf("move_%d: %s %s (%d) depth %d nodes %llu seconds %.6f\n", ++ply, ColourName(colour),
                        SquareName(turn.square).c_str(), turn.square, turn.depth,
                        static_cast<unsigned long long>(turn.nodes), turn.seconds);
        std::fflush(stdout);
    }
    const double seconds = SecondsSince(start);
    const int result = GameResult(game);
    std::printf("result: %s\nblack_discs: %d\nwhite_discs: %d\n",
                result == 1   ? "black"
                : result == 2 ? "white"
                              : "draw",
                game.discs[BLACK], game.discs[WHITE]);
    if (options.times)
        PrintTimes(times);
    else
        std::printf("nodes: %llu\n", static_cast<unsigned long long>(nodes));
    std::printf("threads: %d\nsearch_seconds: %.6f\nseconds: %.6f\n", options.threads, searchSeconds, seconds);
    return 0;
}

// ---- review ------------------------------------------------------------------------------

// The value for p's side to move of the move that NextMove last found in p, by the Master search.
// The search goes as deep as the one that found the best move went, so that the two compare.
MasterReport MasterValueOfMove(const Position& p, const MasterReport& best, const Options& options,
                               TranspositionTable& table)
{
    Position child;
    const int sign = MasterChild(p, child);
    if (sign == 0)
        return {p.move, 0, child.discs[p.sideToMove] - child.discs[p.opponent], true, child.empties, 0, 0};
    // A pass keeps the depth: the same side moves again.
    const int depth = best.exact ? 64 : std::max(1, best.depth - (sign < 0 ? 1 : 0));
    MasterReport r = ParallelMasterSearch(child, 3600, options.threads, table, depth);
    r.value *= sign;
    return r;
}

// The review by the Master search: each position searched for its best move and value, and the
// move played, when it is another, valued by a search of the position after it to the same depth.
// Values are in the evaluation's units, or final disc differences where both searches solved
// their position.
int MasterReview(const MoveList& moves, const Options& options)
{
    Position p;
    ResetPosition(p);
    TranspositionTable table;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < moves.count; ++i) {
        const int colour = moves.colours[i];
        SetTurn(p, colour);
        const MasterReport best = ParallelMasterSearch(p, options.seconds, options.threads, table);
        FindMove(p, moves.squares[i]);
        const MasterReport played = moves.squares[i] == best.square ? best : MasterValueOfMove(p, best, options, table);
        const bool exact = best.exact && played.exact;
        std::printf("move_%d: %s %s best %s value %d best_value %d cost %d%s\n", i + 1, ColourName(colour),
                    SquareName(moves.squares[i]).c_str(), SquareName(best.square).c_str(), played.value, best.value,
                    std::max(0, best.value - played.value), exact ? " exact" : "");
        std::fflush(stdout);
        PlayMove(p, moves.squares[i]);
    }
    std::printf("level: master\nthreads: %d\nseconds: %.6f\n", options.threads, SecondsSince(begin));
    return 0;
}

int RunReview(int argc, char** argv)
{
    Options options;
    options.depth = kDefaultReviewDepth;
    if (const int code = ParseOptions(argc, argv, "", options, false); code >= 0)
        return code;
    if (options.depth > 10)
        return UsageError("review: --depth must be a whole number from 1 to 10, not " + std::to_string(options.depth));
    const GameText game = ReadGame(options.moves, options.first);
    if (!game.ok())
        return Fail(DescribeBadMove(game));
    if (options.level.master)
        return MasterReview(game.moves, options);
    Position start;
    ResetPosition(start);
    const auto begin = std::chrono::steady_clock::now();
    const std::vector<MoveReview> reviews = ParallelReview(start, game.moves, options.depth, options.threads);
    const double seconds = SecondsSince(begin);
    for (size_t i = 0; i < reviews.size(); ++i) {
        const MoveReview& r = reviews[i];
        std::printf("move_%zu: %s %s best %s value %d best_value %d cost %d\n", i + 1, ColourName(r.colour),
                    SquareName(r.square).c_str(), SquareName(r.best).c_str(), r.value, r.bestValue, r.Cost());
    }
    std::printf("depth: %d\nthreads: %d\nseconds: %.6f\n", options.depth, options.threads, seconds);
    return 0;
}

// ---- bench -------------------------------------------------------------------------------

struct Suite {
    const char* name;
    const char* const* lines;
    size_t count;
    int depth;
};

// Searches the positions `picked` (indexes into the suite) or, when it is empty, every position
// of the suite; prints one line per position and the totals. The `moves` line lists the chosen
// squares, so that it and the node count together pin what the search does.
void RunSuite(const Suite& suite, const std::vector<size_t>& picked, int threads, uint64_t& allNodes,
              double& allSeconds)
{
    std::vector<size_t> indexes = picked;
    if (indexes.empty())
        for (size_t i = 0; i < suite.count; ++i)
            indexes.push_back(i);
    std::vector<double> times;
    std::string moves;
    uint64_t nodes = 0;
    for (size_t i : indexes) {
        Position p = BenchPosition(suite.lines[i]);
        g_searchDepth.store(suite.depth, std::memory_order_relaxed);
        const Turn turn = ComputerTurn(p, threads);
        times.push_back(turn.seconds);
        nodes += turn.nodes;
        if (!moves.empty())
            moves += ' ';
        moves += SquareName(turn.square);
        std::printf("%s_%zu: empties %d move %s nodes %llu seconds %.6f\n", suite.name, i + 1, p.empties,
                    SquareName(turn.square).c_str(), static_cast<unsigned long long>(turn.nodes), turn.seconds);
        std::fflush(stdout);
    }
    double total = 0;
    for (double t : times)
        total += t;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    std::printf(
        "%s_moves: %s\n%s_nodes: %llu\n%s_seconds: %.6f\n%s_nodes_per_second: %.0f\n"
        "%s_median_seconds: %.6f\n%s_worst_seconds: %.6f\n",
        suite.name, moves.c_str(), suite.name, static_cast<unsigned long long>(nodes), suite.name, total, suite.name,
        static_cast<double>(nodes) / total, suite.name, median, suite.name, times.back());
    allNodes += nodes;
    allSeconds += total;
}

int RunBench(int argc, char** argv)
{
    bool quick = false;
    int threads = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--quick") {
            quick = true;
        } else if (option == "--baseline") {
            UseSearchCopy(SearchCopy::Baseline);
        } else if (option == "--threads") {
            if (i + 1 >= argc)
                return UsageError("bench: --threads needs a value");
            if (!ParseInt(argv[++i], 1, MAX_THREADS, threads))
                return UsageError("bench: --threads must be a whole number from 1 to " + std::to_string(MAX_THREADS) +
                                  ", not " + Quoted(argv[i]));
        } else {
            return UsageError("bench: unknown option " + Quoted(option));
        }
    }
    std::printf("search_copy: %s\n", SearchCopyName(ActiveSearchCopy()));
    const std::vector<size_t> none;
    const std::vector<size_t> quickMidgame(std::begin(QuickMidgame), std::end(QuickMidgame));
    const std::vector<size_t> quickEndgame(std::begin(QuickEndgame), std::end(QuickEndgame));
    uint64_t nodes = 0;
    double seconds = 0;
    RunSuite({"depth9", MidgameLines, std::size(MidgameLines), 9}, quick ? quickMidgame : none, threads, nodes,
             seconds);
    RunSuite({"endgame13", EndgameLines, std::size(EndgameLines), g_endgameEmpties}, quick ? quickEndgame : none,
             threads, nodes, seconds);
    std::printf("threads: %d\nnodes: %llu\nseconds: %.6f\nnodes_per_second: %.0f\n", threads,
                static_cast<unsigned long long>(nodes), seconds, static_cast<double>(nodes) / seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return UsageError("no command");
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::puts("vantrel-engine " VANTREL_VERSION);
        return 0;
    }
    if (command == "perft")
        return RunPerft(argc, argv);
    if (command == "search")
        return RunSearch(argc, argv);
    if (command == "selfplay")
        return RunSelfplay(argc, argv);
    if (command == "bench")
        return RunBench(argc, argv);
    if (command == "review")
        return RunReview(argc, argv);
    if (command == "match")
        return RunMatch(argc, argv, UsageError);
    if (command == "openings")
        return RunOpenings(argc, argv, UsageError);
    return UsageError("unknown command " + Quoted(command));
}
