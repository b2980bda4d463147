// quirkbox-tool: the command-line companion for authoring and inspection.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/PrefsTool.h"
#ifdef HAVE_QB_SOLITAIRE
#include "games/solitaire/SolitaireTool.h"
#endif
#ifdef HAVE_QB_SUDOKU
#include "games/sudoku/SudokuTool.h"
#endif
#ifdef HAVE_QB_TICTACTOE
#include "games/tictactoe/TicTacToeTool.h"
#endif

namespace {
struct Subcommand {
    const char* name;
    const char* summary;
    int (*run)(const std::vector<std::string>& args);
};

const Subcommand kSubcommands[] = {
    {"prefs", "print or change the stored key-value settings", qb::RunPrefsTool},
#ifdef HAVE_QB_SOLITAIRE
    {"solitaire", "deal, list hints and auto-complete Solitaire tables", qb::RunSolitaireTool},
#endif
#ifdef HAVE_QB_SUDOKU
    {"sudoku", "generate, validate, grade and solve Sudoku puzzles", qb::RunSudokuTool},
#endif
#ifdef HAVE_QB_TICTACTOE
    {"tictactoe", "check the campaign level files (validate [DIR])", qb::RunTicTacToeTool},
#endif
};

void PrintUsage() {
    std::printf("usage: quirkbox-tool <command> [options]\n\ncommands:\n");
    for (auto& s : kSubcommands) std::printf("  %-10s %s\n", s.name, s.summary);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        PrintUsage();
        return argc < 2 ? 2 : 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (auto& s : kSubcommands)
        if (argv[1] == std::string(s.name)) return s.run(args);
    std::fprintf(stderr, "unknown command: %s\n", argv[1]);
    PrintUsage();
    return 2;
}
