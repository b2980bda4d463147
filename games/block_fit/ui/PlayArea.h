#pragma once
// The board and the tray of the level being played, named "PlayArea", in canvas units over the whole
// screen. It draws the board's cells, the placed shapes, the hint ghosts, the shapes waiting in the tray
// and the one being dragged with the cells it would snap to; it turns press, drag and release into
// placements on the game manager. Tapping a placed shape sends it back to the tray.
#include <functional>
#include <map>
#include <string>

#include "games/block_fit/GameManager.h"
#include "games/block_fit/ui/PlayLayout.h"
#include "platform/scene/Node.h"

namespace qb::block_fit {

class PlayArea : public Node {
  public:
    static constexpr float kReturnSeconds = 0.15f;
    static constexpr float kSnapSeconds = 0.18f;  // a placed shape swells a little and settles

    explicit PlayArea(GameManager& game);
    const char* TypeName() const override { return "PlayArea"; }
    // "2 of 5 placed, 1 hint": what the board holds, for the widget dump.
    std::string Text() const override;

    float topInset = 0, bottomInset = 0;
    bool locked = false;  // a dialog or popup in front
    std::function<void(const std::string& sound)> onSound;

    const PlayLayout& layout() const { return _layout; }
    int draggedShape() const { return _drag; }

    // Recomputes the layout when the level, the canvas or the insets changed.
    void UpdateLayout(Vec2 canvas);
    void Layout() override;
    void Update() override;
    void Draw(Renderer& r) override;
    void Cancel();  // drops whatever is held back into the tray

  private:
    void OnPress(const PointerEvent& e);
    void OnBeginDrag(const PointerEvent& e);
    void OnDrag(const PointerEvent& e);
    void OnEndDrag(const PointerEvent& e);
    void OnTap(const PointerEvent& e);
    int ShapeUnder(Vec2 local, bool& onBoard) const;
    Vec2 DragAnchor() const;
    std::vector<Vec2> CanvasCorners(CellPos cell, Vec2 anchorCanvas, CellPos anchor, float scale) const;
    void DrawShapeFree(Renderer& r, int shape, Vec2 anchorCanvas, float scale, float alpha) const;

    GameManager& _game;
    PlayLayout _layout;
    const LevelData* _laidOut = nullptr;
    Vec2 _laidOutSize;
    float _laidOutTop = -1, _laidOutBottom = -1;
    int _press = -1;
    bool _pressOnBoard = false;
    int _drag = -1;
    Vec2 _grabUnits;
    Vec2 _pointer;
    // Shapes gliding back to their slot: where they started and the time left.
    struct Return {
        Vec2 from;
        float fromScale;
        float left;
    };
    std::map<int, Return> _returns;
    std::map<int, float> _snaps;  // shape -> time left of its snap
};

}  // namespace qb::block_fit
