#pragma once
// What the shell's end dialog is opened with at the end of a level.
#include <string>
#include <vector>

#include "shell/dialogs/DialogEndTypes.h"

namespace qb::tictactoe {

struct EndDialogData {
    static constexpr const char* kDrawText = "DRAW";

    EnumDialogEndTypeShow typeShow = EnumDialogEndTypeShow::Text;
    EnumDialogEndState endState = EnumDialogEndState::Draw;
    std::vector<std::string> txtShow;  // the result as the turn label shows it, or "DRAW"
    std::string title;                 // from the player's side; empty keeps the state's own
    std::string line;                  // what happened, with the board and the line length
};

}  // namespace qb::tictactoe
