#pragma once
// The board on screen: the rounded board with its empty cells, and one TileView per live or merging tile.
// It follows the model by the board's tile events: new tiles pop in, a tile that a merge lands on keeps its
// old number until the merging tile has arrived and then pops with the new one. Tiles glide because their
// positions are read from the model every frame.
#include <map>

#include "games/g2048/TileBoard.h"
#include "games/g2048/ui/TileView.h"
#include "platform/scene/Node.h"

namespace qb::g2048 {

class BoardView : public Node {
  public:
    static constexpr qb::Color kBoardColor = qb::Color::Hex(0xAC9D8F);
    static constexpr qb::Color kCellColor = qb::Color::Hex(0xC9BDB0);
    // The dark theme's board and empty cells: a warm dark so the light low tiles and their dark digits,
    // and the bright high tiles, still stand off it.
    static constexpr qb::Color kBoardColorDark = qb::Color::Hex(0x2E2A26);
    static constexpr qb::Color kCellColorDark = qb::Color::Hex(0x46403A);

    explicit BoardView(TileBoard& board);
    const char* TypeName() const override { return "Board"; }

    void Update() override;
    void Layout() override;
    void Draw(Renderer& r) override;

    float gap() const;
    float cellSize() const;
    // The board's own rectangle (centred; it keeps the grid's proportions inside the node's box).
    Rect BoardRect() const;
    // A cell's rectangle in local coordinates; fractional coordinates lie between cells (glides).
    Rect CellRect(Vector2 coordinates) const;
    TileView* ViewOf(int tileId) const;
    const std::map<int, TileView*>& views() const { return _views; }

  private:
    void Apply(const TileEvent& event);
    TileView* AddView(const Tile& tile);
    void RemoveView(int tileId);
    void Sync();

    TileBoard& _board;
    std::map<int, TileView*> _views;
    std::map<int, Vector2> _cellPositions;  // read in Update, so layout never touches a tile mid-frame
};

}  // namespace qb::g2048
