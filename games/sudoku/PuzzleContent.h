#pragma once
// The shipped puzzle groups: an index ("sudoku/groups.json") naming each group's id, display name and
// puzzle file, one puzzle line per puzzle. Bad groups and bad lines are reported and skipped.
#include <string_view>
#include <vector>

#include "games/sudoku/PuzzleGroupData.h"

namespace qb::sudoku {

class PuzzleContent {
  public:
    static constexpr std::string_view kIndexPath = "sudoku/groups.json";

    static std::vector<PuzzleGroupData> LoadGroups(std::string_view indexPath = kIndexPath);
    // Index text already read; files are read from the content folder of the index.
    static std::vector<PuzzleGroupData> ParseIndex(std::string_view indexText, std::string_view folder);
};

}  // namespace qb::sudoku
