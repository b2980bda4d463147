/*
 * Feeds scripted text sessions to the engine protocol and compares the whole transcript with the
 * expected one, then checks the shape of a small ladder table. Most sessions run in-process
 * through string streams, while a few go through the built tool to cover its command line, real
 * standard streams and exit status. A script is one continuous session, so a line's answer depends
 * on the position and options left by the lines before it, and reordering entries changes the
 * expected answers. The tic-tac-toe and checkers tests compile only when their macros are defined.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/EngineProtocol.h"
#include "tools/Ladder.h"

namespace qb {
namespace {

// Plays one session against a fresh engine, so no state carries over between calls. The input need
// not end in quit: the tic-tac-toe and checkers scripts simply run out, and Run has to return then
// too.
std::string Answer(const std::string& game, const std::string& input) {
    std::unique_ptr<TurnEngine> engine = MakeTurnEngine(game);
    EngineProtocol protocol(*engine);
    std::istringstream in(input);
    std::ostringstream out;
    protocol.Run(in, out);
    return out.str();
}

// Runs the built tool with `input` on its standard input and returns what it wrote on its output.
std::string ThroughPipe(const std::string& game, const std::string& input) {
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("qb_engine_" + game + ".in");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it for reading.
    std::ofstream(script) << input;
    const std::string command =
        std::string("'") + QB_TOOL_PATH + "' engine " + game + " < '" + script.string() + "'";
    // Only standard output comes back through the pipe; text on standard error would not be part
    // of the result.
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // A failed popen skips the read loop and yields -1 here, so it fails the test just as a
    // non-zero exit status does.
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0);
    std::filesystem::remove(script);
    return out;
}

TEST(EngineProtocolTest, ConnectFourAnswersEachLineAndSurvivesBadOnes) {
    // Each pair is a line sent and its answer, with an empty answer meaning silence. A moves line
    // restates the game from the start instead of adding to it: after 'moves 1 0 1 0 1 0' column 1
    // holds three of the first player's pieces, so 1 wins. Level names ignore case, and depth2 is
    // accepted although levels does not list it.
    const std::vector<std::pair<std::string, std::string>> script = {
        {"levels", "levels easy medium hard expert"},
        {"moves 0 1 0 1 0 1", ""},
        {"go level=expert", "bestmove 0"},  // three in column 0: the fourth wins
        {"go level=hard", "bestmove 0"},
        {"moves 0 1 9", "error move 3 '9': a move is a column 0..6"},
        {"go level=EXPERT", "bestmove 0"},  // the bad line left the position as it was
        {"moves 0 0 0 0 0 0 0", "error move 7 '0': column 0 is full"},
        {"moves 1 0 1 0 1 0", ""},
        {"go level=expert", "bestmove 1"},
        {"moves 1 0 1 0 1 0 2 0", ""},  // the second player lined up four
        {"go level=expert", "error the game is over"},
        {"moves 1 0 1 0 1 0 2 0 3", "error move 9 '3': the game is over"},
        {"bogus", "error unknown command 'bogus' (new, moves, go, levels, quit)"},
        {"go level=grandmaster", "error unknown level 'grandmaster' (levels: easy medium hard expert)"},
        {"go depth=2", "error go takes level=NAME, not 'depth=2'"},
        {"new size=9", "error connectfour takes no options but movetime=MS, not 'size'"},
        {"new movetime=0", "error movetime wants 1..600000 ms"},
        {"new oops", "error new takes KEY=VALUE options, not 'oops'"},
        {"", ""},
        {"new", ""},
        {"go level=depth2", "bestmove 3"},  // an empty field: the centre
    };
    std::string input, expected;
    for (const auto& [line, answer] : script) {
        input += line + "\n";
        // Silent lines add nothing, so unexpected output from one of them still breaks the
        // comparison of the full transcript.
        if (!answer.empty()) expected += answer + "\n";
    }
    EXPECT_EQ(Answer("connectfour", input + "quit\nlevels\n"), expected);  // nothing after quit
}

TEST(EngineProtocolTest, TheBuiltToolAnswersThroughAPipe) {
    // The rejected 'moves 7' must leave the earlier position standing, which is why the last go,
    // given without a level, still answers 6.
    const std::string input =
        "levels\nmoves 6 5 6 5 6 5\nnonsense here\ngo level=Expert\nmoves 7\ngo\nquit\n";
    EXPECT_EQ(ThroughPipe("connectfour", input),
              "levels easy medium hard expert\n"
              "error unknown command 'nonsense' (new, moves, go, levels, quit)\n"
              "bestmove 6\n"
              "error move 1 '7': a move is a column 0..6\n"
              "bestmove 6\n");
}

#ifdef HAVE_QB_TICTACTOE
TEST(EngineProtocolTest, TicTacToeTakesBoardOptionsAndCellMoves) {
    // Moves are x,y counted from 0, so on size 3 the stones at 0,0 and 1,0 threaten 2,0. In the
    // size 9 game the first player's four stones start at the board edge, leaving 0,4 as the one
    // cell that can complete or block the five.
    const std::vector<std::pair<std::string, std::string>> script = {
        {"new size=3", ""},
        {"moves 0,0 1,1 1,0", ""},
        {"go level=expert", "bestmove 2,0"},  // the only cell that stops the top row
        {"moves 0,0 0,0", "error move 2 '0,0': cell 0,0 is taken"},
        {"moves 3,0", "error move 1 '3,0': a move is x,y with both 0..2"},
        {"moves a", "error move 1 'a': a move is x,y"},
        {"new size=9 win=4", "error size 9 plays win=5"},
        {"new size=7", "error size is 3, 6, 9 or 11"},
        {"new size=9 win=5", ""},
        {"moves 0,0 5,0 0,1 5,1 0,2 5,2 0,3", ""},
        {"go level=expert", "bestmove 0,4"},  // 'o' must stop the fifth in column 0... or lose at once
        {"moves 0,0 5,0 0,1 5,1 0,2 5,2 0,3 8,8 0,4", ""},
        {"go level=easy", "error the game is over"},
        {"new size=11", ""},
        {"moves 10,10", ""},
        {"levels", "levels easy medium hard expert"},
    };
    std::string input, expected;
    for (const auto& [line, answer] : script) {
        input += line + "\n";
        if (!answer.empty()) expected += answer + "\n";
    }
    EXPECT_EQ(Answer("tictactoe", input), expected);
}
#endif

#ifdef HAVE_QB_CHECKERS
// White's d4 must take e5 (capturing is compulsory), so every level answers the same turn.
TEST(EngineProtocolTest, CheckersTakesTheBoardSizeAndWholeTurns) {
    // After c3-d4 f6-e5 the square f6 is empty, so d4 jumps e5 and lands there. That forced
    // capture also makes c3-b4 illegal as the third move, besides c3 being vacant by then. The
    // pawnrows limit depends on the board: 4 is accepted on size 10, while size 8 stops at 3.
    const std::vector<std::pair<std::string, std::string>> script = {
        {"levels", "levels beginner easy medium hard veryhard expert"},
        {"moves c3-d4 f6-e5", ""},
        {"go level=expert", "bestmove d4xf6"},
        {"go level=Beginner", "bestmove d4xf6"},
        {"go level=depth7", "bestmove d4xf6"},
        {"moves c3-d4 f6-e5 c3-b4",
         "error move 3 'c3-b4': 'c3-b4' is not a legal turn here (a step 'c3-d4', a "
         "capture 'e3xc5', a chain 'e3xc5xe7')"},
        {"moves c3-d4 f6-e5 d4xf6 g7xe5", ""},
        {"moves d4",
         "error move 1 'd4': 'd4' is not a legal turn here (a step 'c3-d4', a capture 'e3xc5', a "
         "chain 'e3xc5xe7')"},
        {"new size=13", "error size wants 6..12"},
        {"new size=ten", "error size wants a whole number, not 'ten'"},
        {"new pawnrows=5", "error pawnrows wants 1..3 on 8 x 8"},
        {"new win=5", "error checkers takes size=N, pawnrows=R and movetime=MS, not 'win'"},
        {"new size=10 pawnrows=4", ""},
        // On 10 x 10 the columns run a..j and White's fourth row is its front.
        {"moves b4-c5 a7-b6", ""},
        {"go level=expert", "bestmove c5xa7"},  // the only capture on the board
        {"go level=grandmaster",
         "error unknown level 'grandmaster' (levels: beginner easy medium hard veryhard expert)"},
    };
    std::string input, expected;
    for (const auto& [line, answer] : script) {
        input += line + "\n";
        if (!answer.empty()) expected += answer + "\n";
    }
    EXPECT_EQ(Answer("checkers", input), expected);
    // The second moves line fails at its second turn, and go then answers from the position set by
    // the first line, so a partly valid list is not applied.
    EXPECT_EQ(ThroughPipe("checkers", "moves c3-d4 f6-e5\nmoves c3-d4 x\ngo level=hard\nquit\n"),
              "error move 2 'x': 'x' is not a legal turn here (a step 'c3-d4', a capture 'e3xc5', a chain "
              "'e3xc5xe7')\n"
              "bestmove d4xf6\n");
}
#endif

TEST(EngineLadderTest, TableHasEveryLevelAgainstRandomAndEveryLevel) {
    // The expected table has four rows, matching the four levels connectfour lists, and its
    // columns run from random to the extra depth2 opponent. The 2 is the number of games behind
    // each cell, which is what wins, draws and losses must add up to below.
    const LadderTable table = PlayLadder("connectfour", {{"movetime", "5"}}, 2, 3, {"depth2"});
    ASSERT_EQ(table.rows.size(), 4u);
    ASSERT_EQ(table.columns.front(), "random");
    ASSERT_EQ(table.columns.back(), "depth2");
    for (const auto& row : table.cells) {
        ASSERT_EQ(row.size(), table.columns.size());
        for (const LadderCell& c : row) EXPECT_EQ(c.wins + c.draws + c.losses, 2);
    }
    // Expert never loses to a random player.
    EXPECT_EQ(table.cells[3][0].losses, 0);
}

}  // namespace
}  // namespace qb
