#pragma once
// The campaign level file: a JSON object per level, "tictactoe/tictactoe_<n>.json" in the content
// folder. Parsing names the line of every problem so that a broken file can be fixed quickly.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/tictactoe/ConfigTicTacToeCampaign.h"

namespace qb::tictactoe {

struct LevelProblem {
    int line = 1;  // 1-based line of the file
    std::string message;
};

struct LevelParseResult {
    std::optional<ConfigTicTacToeCampaign> config;  // set only when there is no problem
    std::vector<LevelProblem> problems;
};

class TicTacToeLevelFile {
  public:
    static constexpr const char* kFolder = "tictactoe";

    static std::string FileName(int level);      // "tictactoe_12.json"
    static std::string ResourcePath(int level);  // "tictactoe/tictactoe_12.json"
    // The level number of a file name, or nothing for any other file.
    static std::optional<int> LevelOfFileName(std::string_view fileName);

    // `expectedLevel` > 0 requires numberLevel to match it (the file name's number).
    static LevelParseResult Parse(std::string_view text, int expectedLevel = 0);

    // Checks a level file's author should fix though the game would still play it: an unknown board
    // name (played as 3x3) and typeAi outside 0..3.
    static std::vector<LevelProblem> StrictProblems(std::string_view text,
                                                    const ConfigTicTacToeCampaign& config);

    // "tictactoe_7.json line 12: point (3, 1) of "xpoint" is outside the 3x3 board"
    static std::string Describe(std::string_view fileName, const LevelProblem& problem);

    // Reads level `level` from the shipped content; a missing or broken file gives one warning line.
    static std::optional<ConfigTicTacToeCampaign> Load(int level);
};

}  // namespace qb::tictactoe
