#pragma once
// The three-dimensional board on screen: draws the game's pieces through the camera, turns a primary tap
// into a square by casting the pointer's ray, and moves the camera on secondary-button or two-finger drags,
// the wheel and pinches. One invisible marker node per square ("Tile_3_2") follows the square's centre on
// the canvas, so scripts and tests can find where a square is from any camera.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "games/checkers/CheckersGame.h"
#include "games/checkers/ui/BoardMesh.h"
#include "games/checkers/ui/CameraMover.h"
#include "platform/scene/Node.h"

namespace qb::checkers {

class BoardView : public Node {
  public:
    explicit BoardView(CheckersGame& game, CameraSettings camera = {});
    const char* TypeName() const override { return "BoardView"; }

    std::function<void(TileIndex)> onTileTapped;

    // Moments the game reports: the sparkle and the crown a frame later, and the captured piece's exit.
    void OnPawnPromoted(int pawnId);
    void OnPawnRemoved(int pawnId);

    CameraMover& Camera() { return _camera; }
    const CameraMover& Camera() const { return _camera; }
    // The square under a point in this node's space, by the pointer's ray.
    std::optional<TileIndex> PickTile(Vec2 local) const;
    // Where a square's centre is drawn, in this node's space.
    std::optional<Vec2> TileCentre(TileIndex tile) const;
    BoardLook CurrentLook() const;
    // The camera's, moved on the canvas so the frame sits in the middle of the view: the perspective
    // leaves more room above the board than below it.
    Mat4 ViewProjection() const;
    const BoardMesh& Mesh() const { return _mesh; }

    void Update() override;
    void LateUpdate() override;
    void Draw(Renderer& renderer) override;

    void PointerDown(const PointerEvent& e) override;
    void PointerUp(const PointerEvent& e) override;
    void Click(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;
    void Scroll(const PointerEvent& e) override;

  protected:
    bool WantsDrag() const override { return true; }
    bool WantsScroll() const override { return true; }

  private:
    struct Ghost {
        PieceLook look;
        float age = 0;
    };
    struct Sparkle {
        int pawnId;
        float age = 0;
    };
    Rect Viewport() const { return {0, 0, size.x, size.y}; }
    std::vector<TileIndex> SelectionTargets() const;
    void PlaceMarkers();

    CheckersGame& _game;
    CameraMover _camera;
    BoardMesh _mesh;
    std::vector<Node*> _markers;              // column-major, like the squares
    std::map<int, std::int64_t> _crownFrame;  // a new king shows its crown from this frame on
    std::map<int, PieceLook> _lastLooks;      // to let a captured piece fade where it stood
    std::vector<Ghost> _ghosts;
    std::vector<Sparkle> _sparkles;
    std::map<int, Vec2> _touches;  // pointers down on the board, for two-finger gestures
};

}  // namespace qb::checkers
