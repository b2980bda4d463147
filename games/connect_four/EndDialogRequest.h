#pragma once
// What the end dialog is opened with when a game ends. The values match the shell's end-dialog
// enumerations, so the screen hands them over with a plain cast.
#include <string>
#include <vector>

namespace qb::connect_four {

enum class EndDialogTypeShow : int { None = 0, Text = 1, Image = 2, ScoreAndBestScore = 3 };
enum class EndDialogState : int { Draw = 0, Lose = 1, LoseNext = 2, WinReplay = 3, WinNext = 4 };

struct EndDialogRequest {
    EndDialogTypeShow typeShow = EndDialogTypeShow::Text;
    EndDialogState endState = EndDialogState::Draw;
    std::vector<std::string> txtShow;
};

}  // namespace qb::connect_four
