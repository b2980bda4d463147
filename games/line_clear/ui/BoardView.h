#pragma once
// The board on screen and everything that happens over it: the blocks as the model holds them, the
// preview of a dragged piece with the lines it would complete, the help ghost, the piece being dragged,
// the placed blocks dropping into their cells, cleared blocks bursting, the floating bonus and the praise.
// Effects run on the game clock; the board itself is always read from the model.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/line_clear/LineClearGame.h"
#include "platform/scene/Node.h"

namespace qb::line_clear {

class BoardView : public Node {
  public:
    static constexpr float kDropSpeed = 9000;  // reference units a second
    static constexpr float kMaxDropSeconds = 0.09f;
    static constexpr float kClearSeconds = 0.38f;
    static constexpr float kFloatSeconds = 0.9f;
    static constexpr float kPraiseSeconds = 1.4f;

    explicit BoardView(const LineClearGame& game);
    const char* TypeName() const override { return "Board"; }
    // The cells row by row as "1" and "0", rows separated by "/", so a dump shows the board.
    std::string Text() const override;

    // The geometry of a board of rows x cols drawn into a rectangle: the cell pitch and a cell's centre.
    static float PitchFor(Vec2 size, int rows, int cols);
    static Vec2 CellCenterIn(const Rect& board, int rows, int cols, int row, int col);

    float Pitch() const;
    Rect InnerRect() const;  // the cells' area, local
    Rect CellRect(int row, int col) const;
    Vec2 CellCenter(int row, int col) const { return CellRect(row, col).Center(); }
    // The cell under a local point (rounded to the nearest), or none off the board.
    std::optional<Cell> CellAt(Vec2 local) const;

    // The piece in the player's hand, centred on a local point; none when nothing is dragged.
    void SetDragged(const Offsets* blocks, Color color, Vec2 center);
    void ClearDragged() { _dragged.reset(); }
    // The cells a drop would take (empty: no valid drop under the piece).
    void SetPreview(std::vector<Cell> cells, std::vector<Cell> completing, Color color);
    void ClearPreview();

    // A placed move: its blocks fly from where they were held (local centres) into their cells, then the
    // cleared lines burst, with the bonus and the praise.
    void PlayMove(const MoveResult& move, const std::vector<Vec2>& heldCenters);
    void ClearEffects();
    bool Busy() const { return !_flying.empty() || !_clearing.empty(); }

    void Update() override;
    void Draw(Renderer& r) override;
    void DrawOver(Renderer& r) override;

  private:
    struct Flying {
        Cell cell;
        Vec2 from;
        float duration = 0;
        Color color;
    };
    struct Clearing {
        Cell cell;
        Color color;
        bool wasFlying = false;
    };
    struct Floating {
        std::string text;
        Vec2 at;
    };
    bool IsFlying(int row, int col) const;
    void DrawClearing(Renderer& r) const;
    void DrawPraise(Renderer& r) const;

    const LineClearGame& _game;
    Node* _praise = nullptr;  // names the praise being shown, for a dump
    struct Dragged {
        Offsets blocks;
        Color color;
        Vec2 center;
    };
    std::optional<Dragged> _dragged;
    std::vector<Cell> _preview, _completing;
    Color _previewColor;

    std::vector<Flying> _flying;
    float _flightTime = 0;
    std::vector<Clearing> _clearing;
    std::vector<std::pair<bool, int>> _flashLines;  // (is a row, index)
    float _clearDelay = 0;
    float _clearTime = 0;
    std::vector<Floating> _floating;
    float _floatTime = 0;
    std::string _praiseText;
    float _praiseTime = 0;
    float _helpPulse = 0;
};

}  // namespace qb::line_clear
