// quirkbox-tool: the command-line companion for authoring and inspection.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/device/ProgramFolder.h"
#include "platform/storage/Content.h"
#include "tools/BlockFitTool.h"
#include "tools/ConnectFourTool.h"
#include "tools/EngineProtocol.h"
#include "tools/IconTool.h"
#include "tools/PrefsTool.h"
#include "tools/ToolCommandLine.h"
#ifdef HAVE_QB_CARROM
#include "games/carrom/CarromTool.h"
#endif
#ifdef HAVE_QB_CHECKERS
#include "tools/CheckersEngine.h"
#endif
#ifdef HAVE_QB_LUDO
#include "games/ludo/LudoTool.h"
#endif
#ifdef HAVE_QB_SOLITAIRE
#include "games/solitaire/SolitaireTool.h"
#endif
#ifdef HAVE_QB_SUDOKU
#include "games/sudoku/SudokuTool.h"
#endif
#ifdef HAVE_QB_TICTACTOE
#include "tools/TicTacToeEngine.h"
#endif
#ifdef HAVE_QB_WORD_SEARCH
#include "games/word_search/WordSearchTool.h"
#endif
#ifdef HAVE_QB_LINE_CLEAR
#include "games/line_clear/LineClearTool.h"
#endif

namespace {
using qb::ToolCommand;
using qb::ToolOption;
using qb::ToolVerb;

const ToolOption kSeed{"--seed", "S", "seed of the random generator"};
const ToolOption kGames{"--games", "N", "games per pairing"};
// The ladder of the versus games' computer levels takes the same options in every game.
const ToolVerb kLadderVerb{"ladder",
                           "every level against every level and reference players",
                           {kGames,
                            kSeed,
                            {"--rows", "L,L", "levels of the rows"},
                            {"--against", "P,P", "players of the columns"},
                            {"--first", "row|both", "who moves first"}},
                           true};
const std::vector<ToolOption> kSolitaireTable{{"--variant", "klondike|spider|freecell", "the game"},
                                              {"--draw", "1|3", "Klondike's draw"},
                                              {"--suits", "1|2|4", "Spider's suits"},
                                              {"--cells", "1|2|4", "Freecell's cells"},
                                              {"--easy", "", "the easy deal"},
                                              {"--deal", "DEAL", "identity, N,N,... or seed:S"},
                                              {"--classic", "N", "the classic numbered Freecell deal"}};

std::vector<ToolOption> Plus(std::vector<ToolOption> a, const std::vector<ToolOption>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<ToolCommand> Commands() {
    std::vector<ToolCommand> commands{
        {"prefs",
         "print or change the stored key-value settings (prefs [set KEY int|float|string VALUE | delete "
         "KEY])",
         qb::RunPrefsTool,
         {{"--data-dir", "DIR", "the data folder holding the settings"}},
         {}},
        {"icon", "draw the application icon into a PNG (icon SIZE FILE)", qb::RunIconTool, {}, {}},
        {"blockfit",
         "validate, solve, rate and generate block-fit level packs",
         qb::RunBlockFitTool,
         {},
         {{"validate", "prove every level of a content folder solvable ([CONTENT_DIR])", {}},
          {"solve",
           "one level's placements (PACK_ID LEVEL_NUMBER [CONTENT_DIR])",
           {{"--text", "LEVEL_LINE", "solve a level line instead"}}},
          {"rate",
           "rate every level ([CONTENT_DIR])",
           {{"--write", "", "rewrite each pack file in rising order"}}},
          {"generate",
           "cut a new pack (square|triangle|hexagon TIER)",
           {{"--levels", "N", "levels in the pack"},
            kSeed,
            {"--at-least", "SCORE", "lowest difficulty score kept"},
            {"--out", "FILE", "write the pack here"}}}}},
        {"connectfour",
         "ladder of the computer's levels, or author the Expert's opening book",
         qb::RunConnectFourTool,
         {},
         {kLadderVerb,
          {"book",
           "solve the Expert's own lines up to N stones",
           {{"--plies", "N", "stones deep"}, {"--seconds", "S", "time limit"}}}}},
        {"engine",
         "play a game's computer levels over a line protocol on stdin/stdout (engine GAME...)",
         qb::RunEngineTool,
         {},
         {}},
#ifdef HAVE_QB_CARROM
        {"carrom",
         "play one shot, a computer-against-computer match, or measure the strengths",
         qb::RunCarromTool,
         {},
         {{"shot",
           "play one shot and print what dropped",
           {{"--side", "1|2", "whose baseline"},
            {"--x", "X", "striker position"},
            {"--angle", "DEG", "direction"},
            {"--power", "P", "strength"},
            {"--layout", "COINS", "the coins on the board"}}},
          {"match",
           "the computer against itself",
           {kSeed,
            {"--white", "easy|medium|hard", "white's strength"},
            {"--black", "easy|medium|hard", "black's strength"},
            {"--count", "N", "matches to tally"},
            {"--quiet", "", "only the tally"}}},
          {"beginner",
           "a simulated newcomer against each strength",
           {{"--aim-error", "DEG", "the newcomer's aim error"},
            {"--against", "easy|medium|hard", "one strength only"},
            {"--count", "N", "matches"},
            kSeed}}}},
#endif
#ifdef HAVE_QB_CHECKERS
        {"checkers", "run the ladder of the computer's levels", qb::RunCheckersTool, {}, {kLadderVerb}},
#endif
#ifdef HAVE_QB_LUDO
        {"ludo",
         "play a game of computer seats, show the computer's choice, or measure the strengths",
         qb::RunLudoTool,
         {},
         {{"play",
           "a game of computer seats, every roll and move",
           {{"--seats", "COLOURS", "blue,red,green,yellow"}, kSeed}},
          {"choose",
           "the computer's scores and choice for a position (COLOUR=I,I,I,I ...)",
           {{"--dice", "N", "the die"}, {"--turn", "COLOUR", "whose turn"}}},
          {"ladder", "one seat of each strength against three of another", {kGames, kSeed}}}},
#endif
#ifdef HAVE_QB_SOLITAIRE
        {"solitaire",
         "deal, list hints, auto-complete and solve Solitaire tables",
         qb::RunSolitaireTool,
         {},
         {{"deal", "deal a table and print its piles", kSolitaireTable},
          {"hints", "the table's move lists", kSolitaireTable},
          {"autocomplete", "the moves auto-complete makes", kSolitaireTable},
          {"solve", "a winning line for the deal",
           Plus(kSolitaireTable, {{"--seconds", "S", "time limit"}, {"--nodes", "N", "search limit"}})},
          {"hintplay", "play deals by the hint button alone and print the share won",
           Plus(kSolitaireTable, {{"--deals", "N", "how many deals"},
                                  {"--first", "S", "the first deal's seed or number"},
                                  {"--classic-numbers", "", "classic Freecell deals"},
                                  {"--first-useful-only", "", "take the first useful hint only"}})}}},
#endif
#ifdef HAVE_QB_SUDOKU
        {"sudoku",
         "generate, validate, grade and solve Sudoku puzzles",
         qb::RunSudokuTool,
         {},
         {{"generate",
           "write new puzzles (--box RxC --count N --clues K)",
           {{"--box", "RxC", "box size"},
            {"--count", "N", "puzzles"},
            {"--clues", "N", "given cells"},
            {"--force", "", "overwrite the output"},
            {"--reject", "LIST", "techniques a puzzle must not need"},
            {"--require", "LIST", "techniques a puzzle must need"},
            {"--max-attempts", "N", "boards per puzzle before giving up"},
            kSeed,
            {"--timeout", "SEC", "per puzzle"},
            {"--threads", "N", "workers"},
            {"--time-limit", "SEC", "for the whole run"},
            {"--out", "FILE", "write here"},
            {"--out-dir", "DIR", "write the group files here"},
            {"--quiet", "", "no progress lines"},
            {"--logs", "", "the generator's log lines"}}},
          {"validate", "check puzzle files (FILE...)", {{"--box", "RxC", "box size"}}},
          {"grade",
           "the techniques a puzzle needs (FILE)",
           {{"--line", "N", "one line of the file"},
            {"--reject", "LIST", "techniques to leave out"},
            {"--require", "LIST", "techniques to need"}}},
          {"solve",
           "solve and check uniqueness (FILE)",
           {{"--limit", "N", "lines"},
            {"--every", "N", "every K-th line"},
            {"--search", "bit|board", "which solver"}}}}},
#endif
#ifdef HAVE_QB_TICTACTOE
        {"tictactoe",
         "check, rate and author the campaign levels, or run the levels' ladder",
         qb::RunTicTacToeCommands,
         {},
         {{"validate", "check every level file of a folder ([DIR])", {}},
          {"rate", "measure each level's difficulty ([DIR])", {kGames, kSeed}},
          {"author", "write a rising campaign", {{"--out", "DIR", "where to write it"}, kGames, kSeed}},
          kLadderVerb}},
#endif
#ifdef HAVE_QB_WORD_SEARCH
        {"wordsearch",
         "check the word lists, or generate a board",
         qb::RunWordSearchTool,
         {},
         {{"check", "report category words the game would refuse", {}},
          {"generate",
           "print a board, its words and their placements",
           {{"--rows", "N", "rows"},
            {"--cols", "N", "columns"},
            {"--difficulty", "D", "a difficulty name or index"},
            {"--category", "NAME", "the word category"},
            kSeed}}}},
#endif
#ifdef HAVE_QB_LINE_CLEAR
        {"lineclear",
         "play a seeded Block Puzzle game, decode or encode its snapshot",
         qb::RunLineClearTool,
         {},
         {{"play",
           "a seeded game with a simple policy",
           {kSeed, {"--moves", "N", "moves to play"}, {"--table", "FILE", "piece table"}}},
          {"snapshot",
           "decode TEXT | decode --data-dir DIR | encode [JSON]",
           {{"--data-dir", "DIR", "read the snapshot kept in this data folder"}}}}},
#endif
    };
    return commands;
}
}  // namespace

int main(int argc, char** argv) {
    // Same look-up as the app; commands that take a folder of their own still read that one.
    if (qb::ContentLookup content = qb::Content::Locate({}, qb::ProgramFolder()); content.ok())
        qb::Content::SetRoot(content.root);
    return qb::RunToolCommandLine(Commands(), std::vector<std::string>(argv + 1, argv + argc), QB_VERSION);
}
