#pragma once
// The saved game, "save_data.json": choices by index, the board state, the countdown, the ad pacing
// counter, the found words and the board itself, written compactly with its members in a fixed order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/word_search/Board.h"

namespace qb::word_search {

enum class BoardState { None = 0, Generating = 1, BoardActive = 2, Completed = 3, TimesUp = 4 };

struct SaveData {
    static constexpr const char* kFileName = "save_data.json";

    int SelectedModeIndex = 0;
    int SelectedDifficultyIndex = 0;
    int ActiveModeIndex = -1;
    int ActiveDifficultyIndex = -1;
    int ActiveCategoryIndex = -1;
    BoardState ActiveBoardState = BoardState::None;
    int ActiveSeqIndex = 0;
    float TimeLeft = 0;
    int LevelsToStartBeforeAd = 0;
    std::vector<Word> FoundWords;
    std::optional<Board> ActiveBoard;

    std::string ToJson() const;
    // Reads and checks a save. Null when it cannot be read at all (the warning names file and line); a
    // board that fails its checks is dropped with a warning and the rest kept.
    static std::optional<SaveData> FromJson(std::string_view text, std::string_view source);
    // Why a board cannot be trusted, or empty when it can.
    static std::string CheckBoard(const Board& board);
};

// "r-c", the way the save writes a position.
std::string PositionText(Position p);
std::optional<Position> ParsePosition(std::string_view text);

}  // namespace qb::word_search
