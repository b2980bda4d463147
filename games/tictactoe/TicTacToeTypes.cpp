#include "games/tictactoe/TicTacToeTypes.h"

namespace qb::tictactoe {

int BoardSide(TypeBoard type) {
    switch (type) {
        case TypeBoard::Line_4:
            return 6;
        case TypeBoard::Line_5:
            return 9;
        case TypeBoard::Line_6:
            return 11;
        default:
            return 3;
    }
}

std::string BoardLabel(TypeBoard type) {
    int side = BoardSide(type);
    return std::to_string(side) + "x" + std::to_string(side);
}

std::string TypeBoardName(TypeBoard type) {
    return "Line_" + std::to_string(WinLength(type));
}

bool IsTypeBoardName(std::string_view name) {
    return name == "Line_3" || name == "Line_4" || name == "Line_5" || name == "Line_6";
}

TypeBoard TypeBoardFromName(std::string_view name) {
    if (name == "Line_4") return TypeBoard::Line_4;
    if (name == "Line_5") return TypeBoard::Line_5;
    if (name == "Line_6") return TypeBoard::Line_6;
    return TypeBoard::Line_3;
}

std::string TypePlayName(TypePlay type) {
    return type == TypePlay::AI ? "AI" : "Player";
}

}  // namespace qb::tictactoe
