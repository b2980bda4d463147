#include "games/tictactoe/TicTacToeTool.h"

#include <cstdio>

#include "games/tictactoe/LevelValidator.h"
#include "games/tictactoe/TicTacToeLevelFile.h"
#include "platform/storage/Content.h"

namespace qb {
namespace {
void PrintUsage() {
    std::fprintf(stderr,
                 "usage: quirkbox-tool tictactoe validate [DIR]\n"
                 "  checks every level file tictactoe_<n>.json of DIR (default: the shipped campaign):\n"
                 "  format, cells inside the board, no repeated cell, an empty cell left, typeAi in 0..3,\n"
                 "  levels 1..50 present, and that the human can still win or draw (3x3 solved exactly,\n"
                 "  larger boards by seeded games of the hint engine against the level's computer)\n");
}
}  // namespace

int RunTicTacToeTool(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "validate" || args.size() > 2) {
        PrintUsage();
        return 2;
    }
    std::filesystem::path folder = args.size() == 2
                                       ? std::filesystem::path(args[1])
                                       : Content::Root() / tictactoe::TicTacToeLevelFile::kFolder;
    int failed = 0;
    auto reports = tictactoe::LevelValidator::ValidateFolder(folder);
    for (const auto& report : reports) {
        if (report.ok()) {
            std::printf("ok   %-20s %s\n", report.fileName.c_str(), report.summary.c_str());
            continue;
        }
        ++failed;
        for (const std::string& error : report.errors) std::printf("FAIL %s\n", error.c_str());
    }
    std::printf("%zu level files checked, %d failed\n", reports.size(), failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace qb
