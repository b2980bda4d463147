#pragma once
// The Sudoku save ("SaveFiles/game_manager.json" in the data folder): the active puzzle with its cells
// and undo history, each group's progress and the player's settings. Reading checks everything and
// refuses the whole document when any part is damaged.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/sudoku/PuzzleData.h"

namespace qb::sudoku {

struct GroupProgress {
    std::string id;
    int shiftAmount = 0;
    int puzzlesCompleted = 0;
    std::vector<int> played;
    float totalTime = 0;
    float minTime = 0;
};

struct SaveState {
    std::optional<PuzzleData> activePuzzle;
    std::vector<GroupProgress> groups;
    bool showIncorrectNumbers = true;
    bool removeNumbersFromNotes = true;
    bool hideAllPlacedNumbers = false;
    int NumLevelsTillAdd = 0;
};

class SaveDocument {
  public:
    static std::string Write(const SaveState& state);
    // knownGroups: group id -> number of puzzle files. Empty with `error` set when anything is wrong.
    static std::optional<SaveState> Read(std::string_view text, const std::map<std::string, int>& knownGroups,
                                         std::string& error);
};

}  // namespace qb::sudoku
