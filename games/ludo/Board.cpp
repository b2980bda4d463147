#include "games/ludo/Board.h"

namespace qb::ludo {

Board::Board(const BoardLayout& layout) : _layout(layout) {
    _squares.reserve(layout.squares.size());
    for (std::size_t i = 0; i < layout.squares.size(); ++i)
        _squares.push_back(
            {static_cast<int>(i), layout.squares[i].position, layout.squares[i].safe, false, {}});
    for (TokenType type : kAllColours) {
        for (int id : layout.BuildPath(type))
            _paths[Index(type)].push_back(&_squares[static_cast<std::size_t>(id)]);
        if (!_paths[Index(type)].empty()) _paths[Index(type)].back()->finishPoint = true;
    }
}

void Board::ClearTokens() {
    for (Square& s : _squares) s.Tokens.clear();
}

}  // namespace qb::ludo
