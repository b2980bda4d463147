#pragma once
// Draws the board from the controller's state: the grid with its round holes, the pieces behind the
// board's front (so a falling piece shows through the holes it passes), the held piece above the grid with
// the column it would fall into, the little settle of a piece that has landed, and the winning line.
// It reads the model and owns nothing of the rules.
#include <vector>

#include "games/connect_four/GameController.h"
#include "games/connect_four/ui/BoardLayout.h"
#include "platform/scene/Node.h"

namespace qb::connect_four {

class BoardView : public Node {
  public:
    static constexpr float kSettleSeconds = 0.22f;
    static constexpr float kSettleHeight = 0.09f;  // in cells
    static constexpr float kFadeOthersSeconds = 0.3f;

    explicit BoardView(const GameController& controller);
    const char* TypeName() const override { return "BoardView"; }

    void SetLayout(const BoardLayout& layout) { _layout = layout; }
    const BoardLayout& layout() const { return _layout; }
    // A landed piece bounces a little before it rests.
    void OnPieceLanded(int column, int row);
    // How far above its cell a settling piece is drawn now, in cells.
    float SettleOffset(int column, int row) const;

    void Update() override;
    void Draw(Renderer& r) override;

  private:
    struct Settle {
        int column;
        int row;
        float elapsed;
    };
    bool IsWinningCell(int column, int row) const;
    bool ShowsGuide() const;
    void DrawFrame(Renderer& r) const;
    void DrawGuide(Renderer& r) const;
    void DrawPieces(Renderer& r) const;
    void DrawFront(Renderer& r) const;
    void DrawWinningLines(Renderer& r) const;
    void DrawHeldPiece(Renderer& r) const;

    const GameController& _controller;
    BoardLayout _layout;
    std::vector<Settle> _settles;
    float _clock = 0;
    float _gameOverElapsed = 0;
};

}  // namespace qb::connect_four
