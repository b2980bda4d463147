#pragma once
// What a game's end screen hands to the end dialog. Plain data with no other dependencies, so a game's pure
// model can produce it.
#include <cstdint>
#include <string>
#include <vector>

namespace qb {

enum class EnumDialogEndTypeShow : std::int32_t { None = 0, Text = 1, Image = 2, ScoreAndBestScore = 3 };
enum class EnumDialogEndState : std::int32_t { Draw = 0, Lose = 1, LoseNext = 2, WinReplay = 3, WinNext = 4 };

struct DialogEndRequest {
    EnumDialogEndTypeShow typeShow = EnumDialogEndTypeShow::Text;
    EnumDialogEndState endState = EnumDialogEndState::Draw;
    std::vector<std::string> txtShow;
    // Shown with the Text kind, from the player's side: a title over the state's default ("PLAYER 2 WINS"),
    // and the game's line with its numbers ("Score 2048 · Best 4096"). Empty keeps the default.
    std::string title;
    std::string line;
};

}  // namespace qb
