#pragma once
// What the shell's end dialog is opened with at the end of a level. The numbers match the dialog's own
// enumerations, so the screen can cast them.
#include <string>
#include <vector>

namespace qb::tictactoe {

enum class EndTypeShow { None = 0, Text = 1, Image = 2, ScoreAndBestScore = 3 };
enum class EndState { Draw = 0, Lose = 1, LoseNext = 2, WinReplay = 3, WinNext = 4 };

struct EndDialogData {
    static constexpr const char* kDrawText = "DRAW";

    EndTypeShow typeShow = EndTypeShow::None;
    EndState endState = EndState::Draw;
    std::vector<std::string> txtShow;  // one line: the text, or "DRAW" when it is empty
};

}  // namespace qb::tictactoe
