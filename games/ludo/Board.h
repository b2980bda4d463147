#pragma once
// The squares of a layout while a game runs, with each colour's path over them (the waypoint manager) and
// its base spots (the home base manager).
#include <array>
#include <vector>

#include "games/ludo/BoardLayout.h"
#include "games/ludo/Square.h"

namespace qb::ludo {

class Board {
  public:
    explicit Board(const BoardLayout& layout = BoardLayout::Classic());
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const BoardLayout& layout() const { return _layout; }
    const std::vector<Square*>& Path(TokenType type) const { return _paths[Index(type)]; }
    const std::vector<Vec2>& HomeBase(TokenType type) const { return _layout.Colour(type).homeBasePoints; }
    Square& square(int id) { return _squares[static_cast<std::size_t>(id)]; }
    const std::vector<Square>& squares() const { return _squares; }
    void ClearTokens();

  private:
    BoardLayout _layout;
    std::vector<Square> _squares;
    std::array<std::vector<Square*>, kColourCount> _paths;
};

}  // namespace qb::ludo
