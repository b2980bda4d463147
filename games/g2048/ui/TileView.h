#pragma once
// One tile on screen: a rounded square in its state's colours with its number. The number's size follows
// its digit count (and shrinks further if it still would not fit), so 131072 reads as well as 2. A short
// pop scales the tile when it appears or when a merge lands on it.
#include <string>

#include "games/g2048/TileState.h"
#include "platform/scene/Node.h"

namespace qb::g2048 {

class TileView : public Node {
  public:
    static constexpr float kPopSeconds = 0.15f;
    enum class Pop { None, Spawn, Merge };

    explicit TileView(int tileId);
    const char* TypeName() const override { return "Tile"; }
    std::string Text() const override { return std::to_string(_shown.number); }

    void Show(const TileState& state) { _shown = state; }
    const TileState& shown() const { return _shown; }
    void StartPop(Pop pop);
    Pop pop() const { return _pop; }
    int tileId() const { return _tileId; }
    // The merging tile this one waits for: it keeps its old number until that tile has arrived.
    int pendingMergeFrom = 0;

    void Update() override;
    void Draw(Renderer& r) override;

    // The number's font size for a tile of side `cell` (reference units).
    static float FontSizeFor(int number, float cell);
    static float CornerRadiusFor(float cell) { return cell * 0.1f; }
    static float PopScale(Pop pop, float t);

  private:
    int _tileId;
    TileState _shown;
    Pop _pop = Pop::None;
    float _popElapsed = 0;
};

qb::Color ToColor(const g2048::Color& c);

}  // namespace qb::g2048
