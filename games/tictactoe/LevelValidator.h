#pragma once
// Checks a folder of campaign level files: each file's format, cells and ranges, the levels 1..50 all
// present, and that every level can still be won or drawn by the human (LevelPlayability).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "games/tictactoe/LevelPlayability.h"

namespace qb::tictactoe {

struct LevelReport {
    std::string fileName;
    int level = 0;
    std::vector<std::string> errors;  // "tictactoe_7.json line 12: ..."
    std::string summary;              // board, computer level, pre-placed cells, playability
    bool ok() const { return errors.empty(); }
};

class LevelValidator {
  public:
    // One report per level file of the folder and one per missing level 1..50.
    static std::vector<LevelReport> ValidateFolder(const std::filesystem::path& folder,
                                                   int games = LevelPlayability::kDefaultGames);
    static LevelReport ValidateText(const std::string& fileName, std::string_view text, int expectedLevel,
                                    int games = LevelPlayability::kDefaultGames);
};

}  // namespace qb::tictactoe
