/*
 * Connects the running game to the drawn board and to pointer input. Update ages the effects and
 * stores how each pawn looks, and the removal and sparkle code reads that store later. LateUpdate
 * eases the camera and then moves the markers, while Draw builds the mesh from a fresh
 * CurrentLook. Drawing, markers and picking share one ViewProjection, so a tap resolves against
 * the same view that is drawn.
 */
#include "games/checkers/ui/BoardView.h"

#include <algorithm>
#include <string>

#include "games/checkers/CheckersTuning.h"
#include "games/checkers/ui/BoardPicker.h"
#include "games/checkers/ui/BoardSpace.h"
#include "platform/core/Time.h"

namespace qb::checkers {

namespace {
constexpr float kGhostSeconds = 0.25f;
constexpr float kPinchToWheel = 0.02f;  // wheel notches per canvas unit of finger spread

std::string MarkerName(TileIndex tile) {
    return "Tile_" + std::to_string(tile.Column) + "_" + std::to_string(tile.Row);
}
}  // namespace

BoardView::BoardView(CheckersGame& game, CameraSettings camera)
    : Node("Board"), _game(game), _camera(game.BoardSize(), camera) {
    interactive = true;
    pivot = {0, 0};
    anchor = {0, 0};
    const int n = game.BoardSize();
    // Columns run in the outer loop, so a marker's index is column * n + row, the formula
    // PlaceMarkers uses. With n = 8, Tile_3_2 is number 26.
    for (int column = 0; column < n; ++column)
        for (int row = 0; row < n; ++row) {
            Node* marker = Add<Node>(MarkerName({column, row}));
            marker->size = {8, 8};
            marker->anchor = {0, 0};
            _markers.push_back(marker);
        }
}

void BoardView::OnPawnPromoted(int pawnId) {
    // Stores the first frame that may show the crown. CurrentLook hides it until then, although
    // the pawn already counts as a king.
    _crownFrame[pawnId] = Time::frameCount() + tuning::kKingPictureDelayFrames;
    _sparkles.push_back({pawnId, 0});
}

void BoardView::OnPawnRemoved(int pawnId) {
    // The look comes from the last Update, so this must be called before an Update runs without
    // the pawn. An id with no stored look leaves no ghost.
    if (auto it = _lastLooks.find(pawnId); it != _lastLooks.end()) _ghosts.push_back({it->second, 0});
}

std::vector<TileIndex> BoardView::SelectionTargets() const {
    const PawnMover& mover = _game.Mover();
    IPawnProperties* pawn = mover.LastClickedPawn();
    // No targets are offered without a clicked pawn, during a move, after the game ends, or for a
    // pawn that is no longer live.
    if (!pawn || mover.IsPawnMoving() || _game.Turns().IsGameOver() || !pawn->IsLive()) return {};
    MoveChecker& checker = _game.VisibleBoard().Checker();
    // Captures take precedence: once the checker reports one for this colour, or a multiple
    // capture is under way, only the selected pawn's capturing moves are listed. That list is used
    // even if it is empty.
    if (mover.IsMoveMulticapturing() || checker.PawnsHaveCapturingMove(pawn->GetPawnColor()))
        return checker.GetPawnCapturingMoves(*pawn);
    return checker.GetPawnNoncapturingMoves(*pawn);
}

BoardLook BoardView::CurrentLook() const {
    BoardLook look;
    look.boardSize = _game.BoardSize();
    const std::int64_t frame = Time::frameCount();
    for (const PawnProperties* pawn : _game.Pawns()) {
        PieceLook piece;
        piece.id = pawn->Id();
        piece.tile = pawn->GetTileIndex();
        piece.position = pawn->Position();
        piece.color = pawn->GetPawnColor();
        const auto crown = _crownFrame.find(pawn->Id());
        // A king with no entry in the map, one whose promotion was not reported here, shows its
        // crown at once.
        piece.king = pawn->IsKing() && (crown == _crownFrame.end() || frame >= crown->second);
        piece.selected = pawn->IsSelected();
        look.pieces.push_back(piece);
    }
    for (const Ghost& ghost : _ghosts) {
        PieceLook piece = ghost.look;
        // The exit runs linearly over 0.25 seconds. At age 0.125, t is 0.5, so the scale is 0.7
        // and alpha 0.5. An alpha below 1 also makes BoardPicker pass over the ghost.
        const float t = std::clamp(ghost.age / kGhostSeconds, 0.0f, 1.0f);
        piece.scale = 1 - 0.6f * t;
        piece.alpha = 1 - t;
        piece.selected = false;
        look.pieces.push_back(piece);
    }
    look.targets = SelectionTargets();
    for (const Sparkle& sparkle : _sparkles) {
        // A sparkle stores only the pawn's id, so it follows a moving pawn. If that pawn has no
        // stored look, the sparkle is not drawn but keeps ageing until Update drops it.
        const auto it = _lastLooks.find(sparkle.pawnId);
        if (it != _lastLooks.end()) look.sparkles.push_back({it->second.position, sparkle.age});
    }
    return look;
}

void BoardView::Update() {
    const float dt = Time::deltaTime();
    for (Ghost& ghost : _ghosts) ghost.age += dt;
    std::erase_if(_ghosts, [](const Ghost& g) { return g.age >= kGhostSeconds; });
    // The effect object is kept five times the effect's own duration, as the promotion asks.
    const float sparkleLife = BoardMesh::kSparkleLifetime / 2 * tuning::kPromotionEffectLifetimeFactor;
    for (Sparkle& sparkle : _sparkles) sparkle.age += dt;
    std::erase_if(_sparkles, [&](const Sparkle& s) { return s.age >= sparkleLife; });
    // Rebuilt from nothing each time, so pawns that have left the game do not linger in the map.
    _lastLooks.clear();
    for (const PawnProperties* pawn : _game.Pawns())
        _lastLooks[pawn->Id()] = {pawn->Id(), pawn->GetTileIndex(), pawn->Position(), pawn->GetPawnColor(),
                                  pawn->IsKing()};
}

void BoardView::LateUpdate() {
    // The camera has to move first, otherwise the markers would be projected with the previous
    // frame's view.
    _camera.LateUpdate(Time::deltaTime());
    PlaceMarkers();
}

void BoardView::PlaceMarkers() {
    const int n = _game.BoardSize();
    for (int column = 0; column < n; ++column)
        for (int row = 0; row < n; ++row) {
            Node* marker = _markers[static_cast<std::size_t>(column * n + row)];
            // A marker keeps its last position when the centre cannot be projected, for instance
            // while the view has no size.
            if (const auto centre = TileCentre({column, row})) marker->position = *centre;
        }
}

Mat4 BoardView::ViewProjection() const {
    const Rect viewport = Viewport();
    const Mat4 camera = _camera.ViewProjection(viewport.h > 0 ? viewport.w / viewport.h : 1);
    // The outer squares end at -0.5 and n - 0.5, and the frame reaches one unit further. For n = 8
    // it spans -1.5 to 8.5, the corners measured below.
    const float edge = _game.BoardSize() + 0.5f;
    float low = 1, high = -1;
    for (float x : {-1.5f, edge})
        for (float z : {-1.5f, edge})
            for (float y : {BoardMesh::kFrameHeight, -0.45f}) {
                // z is negated by hand here, the same flip that ToWorld makes.
                const Vec4 clip = camera.Transform({x, y, -z, 1});
                if (clip.w <= 0) return camera;  // a corner behind the eye: leave the view alone
                low = std::min(low, clip.y / clip.w);
                high = std::max(high, clip.y / clip.w);
            }
    // Shifts the picture after projection, so the perspective is unchanged. If the corners span
    // -0.9 to 0.5, the shift is 0.2 and they end at -0.7 and 0.7.
    return Mat4::Translation({0, -(low + high) / 2, 0}) * camera;
}

std::optional<Vec2> BoardView::TileCentre(TileIndex tile) const {
    const Rect viewport = Viewport();
    if (viewport.w <= 0 || viewport.h <= 0) return std::nullopt;
    const Mat4 viewProjection = ViewProjection();
    const BoardPosition centre = BoardPosition::OfTile(tile);
    const auto projected = Project(viewProjection, ToWorld(centre), viewport);
    if (!projected) return std::nullopt;
    return projected->canvas;
}

std::optional<TileIndex> BoardView::PickTile(Vec2 local) const {
    const Rect viewport = Viewport();
    if (viewport.w <= 0 || viewport.h <= 0) return std::nullopt;
    // Uses the inverse of the matrix Draw passes to the mesh, including the vertical shift.
    // Without it, taps would land beside the drawn squares.
    const auto inverse = ViewProjection().Inverse();
    if (!inverse) return std::nullopt;
    return BoardPicker::Pick(Unproject(*inverse, local, viewport), _game.BoardSize(), CurrentLook().pieces);
}

void BoardView::Draw(Renderer& renderer) {
    // Build fills both vertex lists, so it must run before either is drawn.
    _mesh.Build(CurrentLook(), ViewProjection(), _camera.Eye(), _camera.Pivot(), Viewport());
    renderer.DrawStaticTriangles(this, _mesh.BoardVertices());
    renderer.DrawTriangles(_mesh.Vertices());
}

void BoardView::PointerDown(const PointerEvent& e) {
    _touches[e.pointerId] = e.position;
}

void BoardView::PointerUp(const PointerEvent& e) {
    _touches.erase(e.pointerId);
}

void BoardView::Click(const PointerEvent& e) {
    // Only the primary button selects, and a click is ignored while more than one pointer is down,
    // so a two-finger gesture does not pick a square.
    if (e.button != 0 || _touches.size() > 1) return;
    if (const auto tile = PickTile(WorldToLocal(e.position)); tile && onTileTapped) onTileTapped(*tile);
}

void BoardView::Drag(const PointerEvent& e) {
    if (e.button == 1) {
        _camera.Rotate(e.delta);
        return;
    }
    if (_touches.size() < 2 || !_touches.count(e.pointerId)) return;
    // Two fingers: their midpoint turns the board (each finger brings half of it), their spread zooms.
    auto other =
        std::find_if(_touches.begin(), _touches.end(), [&](const auto& t) { return t.first != e.pointerId; });
    // The old spread needs the stored position, so it is measured before that entry is
    // overwritten. Going from 200 to 250 units gives 50 * 0.02 = 1 notch closer. With more than
    // two fingers, the partner is the lowest other id.
    const float before = (_touches[e.pointerId] - other->second).Length();
    const float after = (e.position - other->second).Length();
    _touches[e.pointerId] = e.position;
    _camera.Rotate(e.delta * 0.5f);
    _camera.Zoom((after - before) * kPinchToWheel);
}

void BoardView::Scroll(const PointerEvent& e) {
    _camera.Zoom(e.scrollDelta);
}

}  // namespace qb::checkers
