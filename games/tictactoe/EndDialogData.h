#pragma once
// What the shell's end dialog is opened with at the end of a level.
#include <string>
#include <vector>

#include "shell/dialogs/DialogEndTypes.h"

namespace qb::tictactoe {

struct EndDialogData {
    static constexpr const char* kDrawText = "DRAW";

    EnumDialogEndTypeShow typeShow = EnumDialogEndTypeShow::None;
    EnumDialogEndState endState = EnumDialogEndState::Draw;
    std::vector<std::string> txtShow;  // one line: the text, or "DRAW" when it is empty
};

}  // namespace qb::tictactoe
