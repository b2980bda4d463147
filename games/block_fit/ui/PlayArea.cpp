#include "games/block_fit/ui/PlayArea.h"

#include <cmath>

#include "games/block_fit/ui/BlockFitArt.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::block_fit {

PlayArea::PlayArea(GameManager& game) : Node("PlayArea"), _game(game) {
    anchor = {0, 0};
    pivot = {0, 0};
    interactive = true;
    onPointerDown = [this](const PointerEvent& e) { OnPress(e); };
    onBeginDrag = [this](const PointerEvent& e) { OnBeginDrag(e); };
    onDrag = [this](const PointerEvent& e) { OnDrag(e); };
    onEndDrag = [this](const PointerEvent& e) { OnEndDrag(e); };
    onClick = [this](const PointerEvent& e) { OnTap(e); };
}

std::string PlayArea::Text() const {
    const GameArea& area = _game.gameArea();
    if (!area.level()) return {};
    int placed = 0;
    for (const auto& p : area.placedCellPositions()) placed += p.has_value();
    const std::size_t hints = area.hintShapes().size();
    return std::to_string(placed) + " of " + std::to_string(area.placedCellPositions().size()) + " placed, " +
           std::to_string(hints) + (hints == 1 ? " hint" : " hints");
}

void PlayArea::UpdateLayout(Vec2 canvas) {
    size = canvas;
    position = {};
    const LevelData* level = _game.activeLevel();
    if (!level) {
        _laidOut = nullptr;
        return;
    }
    if (level == _laidOut && canvas == _laidOutSize && topInset == _laidOutTop &&
        bottomInset == _laidOutBottom)
        return;
    _layout = PlayLayout::Compute(canvas, topInset, bottomInset, *level);
    _laidOut = level;
    _laidOutSize = canvas;
    _laidOutTop = topInset;
    _laidOutBottom = bottomInset;
}

void PlayArea::Layout() {
    if (parent()) UpdateLayout(parent()->size);
}

void PlayArea::Update() {
    for (auto it = _returns.begin(); it != _returns.end();) {
        it->second.left -= Time::unscaledDeltaTime();
        it = it->second.left <= 0 ? _returns.erase(it) : std::next(it);
    }
    for (auto it = _snaps.begin(); it != _snaps.end();) {
        it->second -= Time::unscaledDeltaTime();
        it = it->second <= 0 ? _snaps.erase(it) : std::next(it);
    }
    if ((locked || _game.activeLevelDone()) && _drag >= 0) Cancel();
}

void PlayArea::Cancel() {
    if (_drag >= 0) _returns[_drag] = {DragAnchor(), _layout.boardScale, kReturnSeconds};
    _drag = -1;
    _press = -1;
}

int PlayArea::ShapeUnder(Vec2 local, bool& onBoard) const {
    onBoard = false;
    const GameArea& area = _game.gameArea();
    if (!area.level()) return -1;
    const GridGeometry& g = area.geometry();
    if (const auto cell = g.ClosestCell(_layout.ToBoardUnits(local))) {
        const Vec2 d = g.Center(*cell) - _layout.ToBoardUnits(local);
        const int shape = area.ShapeAt(*cell);
        if (shape >= 0 && d.Length() < 0.62f) {
            onBoard = true;
            return shape;
        }
    }
    for (int i = 0; i < static_cast<int>(_layout.slots.size()); ++i)
        if (!area.PlacedCell(i) && _layout.slots[i].rect.Contains(local)) return i;
    return -1;
}

void PlayArea::OnPress(const PointerEvent& e) {
    _press = -1;
    if (locked || _game.activeLevelDone() || _drag >= 0) return;
    _press = ShapeUnder(WorldToLocal(e.position), _pressOnBoard);
}

void PlayArea::OnBeginDrag(const PointerEvent& e) {
    if (_press < 0 || locked || _game.activeLevelDone()) return;
    const GameArea& area = _game.gameArea();
    // A press kept from a level that has since been left (Next, Replay, a restart) names nothing here.
    if (!area.level() || _press >= static_cast<int>(area.level()->shapes().size()) ||
        (_pressOnBoard && !area.PlacedCell(_press))) {
        _press = -1;
        return;
    }
    const Shape& shape = area.level()->shapes()[_press];
    const Vec2 pressed = WorldToLocal(e.pressPosition);
    Vec2 anchorCanvas;
    float scale = _layout.boardScale;
    if (_pressOnBoard) {
        anchorCanvas = _layout.CellCenter(area.geometry(), *area.PlacedCell(_press));
        _game.SetShapePlaced(_press, std::nullopt);
    } else {
        anchorCanvas = _layout.TrayPoint(_press, area.geometry().Center(shape.Anchor()));
        scale = _layout.slots[_press].scale;
    }
    // The point pressed stays under the finger while the shape grows to board size.
    _grabUnits = (pressed - anchorCanvas) / scale;
    _drag = _press;
    _returns.erase(_drag);
    _pointer = WorldToLocal(e.position);
}

void PlayArea::OnDrag(const PointerEvent& e) {
    if (_drag >= 0) _pointer = WorldToLocal(e.position);
}

Vec2 PlayArea::DragAnchor() const {
    return _pointer - _grabUnits * _layout.boardScale;
}

void PlayArea::OnEndDrag(const PointerEvent& e) {
    if (_drag < 0) return;
    _pointer = WorldToLocal(e.position);
    const int shape = _drag;
    const auto target = _game.gameArea().DropTarget(shape, _layout.ToBoardUnits(DragAnchor()));
    if (target && _game.SetShapePlaced(shape, *target)) {
        _snaps[shape] = kSnapSeconds;
        if (onSound) onSound("place");
    } else {
        _returns[shape] = {DragAnchor(), _layout.boardScale, kReturnSeconds};
        if (onSound) onSound("return");
    }
    _drag = -1;
    _press = -1;
}

void PlayArea::OnTap(const PointerEvent&) {
    if (_press >= 0 && _pressOnBoard && _drag < 0 && !locked && !_game.activeLevelDone()) {
        const auto from = _game.gameArea().PlacedCell(_press);
        if (from && _game.SetShapePlaced(_press, std::nullopt)) {
            _returns[_press] = {_layout.CellCenter(_game.gameArea().geometry(), *from), _layout.boardScale,
                                kReturnSeconds};
            if (onSound) onSound("return");
        }
    }
    _press = -1;
}

std::vector<Vec2> PlayArea::CanvasCorners(CellPos cell, Vec2 anchorCanvas, CellPos anchor,
                                          float scale) const {
    const GridGeometry& g = _game.gameArea().geometry();
    const Vec2 origin = g.Center(anchor);
    std::vector<Vec2> corners = g.Corners(cell);
    for (Vec2& p : corners) p = anchorCanvas + (p - origin) * scale;
    return corners;
}

void PlayArea::DrawShapeFree(Renderer& r, int shapeIndex, Vec2 anchorCanvas, float scale, float alpha) const {
    const Shape& shape = _game.gameArea().level()->shapes()[shapeIndex];
    const Color color = art::ShapeColor(shapeIndex).WithAlpha(alpha);
    for (const CellPos& c : shape.cellPositions)
        art::DrawCell(r, CanvasCorners(c, anchorCanvas, shape.Anchor(), scale), color);
}

void PlayArea::Draw(Renderer& r) {
    const GameArea& area = _game.gameArea();
    const LevelData* level = area.level();
    if (!level || level != _laidOut) return;
    const GridGeometry& g = area.geometry();
    auto boardCorners = [&](CellPos c) {
        std::vector<Vec2> corners = g.Corners(c);
        for (Vec2& p : corners) p = _layout.BoardPoint(p);
        return corners;
    };

    // The board's card and its cells.
    const Rect card{_layout.board.x - 24, _layout.board.y - 24, _layout.board.w + 48, _layout.board.h + 48};
    r.DrawShadow(card, style::kRadius, style::kShadowBlur, style::kShadow);
    r.FillRoundedRect(card, style::kRadius, style::Themed(art::kBoard, style::kDarkRoles.surface));
    r.FillRoundedRect(_layout.tray, style::kRadius, style::Themed(art::kTray, style::kDarkRoles.surfaceAlt));
    for (const auto& tile : area.tiles()) {
        const CellType type = level->CellAt(tile.cellPos);
        if (type == CellType::Blank) continue;
        const auto corners = boardCorners(tile.cellPos);
        if (type == CellType::Block)
            art::DrawBlock(r, corners);
        else
            art::DrawCell(r, corners, style::Themed(art::kCell, Color::Hex(0x3A4556)), false);
    }

    // Hint ghosts at their solution cells, pulsing; placed shapes cover them.
    const float pulse = 0.5f + 0.5f * std::sin(Time::unscaledTime() * 4.0f);
    const float hintAlpha = art::kHintMinAlpha + (art::kHintMaxAlpha - art::kHintMinAlpha) * pulse;
    for (int hint : area.hintShapes())
        for (const CellPos& c : level->shapes()[hint].cellPositions)
            art::DrawCell(r, boardCorners(c), art::ShapeColor(hint).WithAlpha(hintAlpha), false);

    for (const auto& tile : area.tiles()) {
        if (tile.placedShape < 0) continue;
        auto corners = boardCorners(tile.cellPos);
        if (auto it = _snaps.find(tile.placedShape); it != _snaps.end())
            corners = art::Shrink(corners, 1 + 0.12f * std::sin(3.14159f * (1 - it->second / kSnapSeconds)));
        art::DrawCell(r, corners, art::ShapeColor(tile.placedShape));
    }

    // Where the dragged shape would snap.
    if (_drag >= 0) {
        const Shape& shape = level->shapes()[_drag];
        if (const auto target = area.DropTarget(_drag, _layout.ToBoardUnits(DragAnchor())))
            if (const auto cells = area.GetShapeGridTiles(shape, shape.Anchor(), *target))
                for (const CellPos& c : *cells)
                    art::DrawCell(r, boardCorners(c), art::ShapeColor(_drag).WithAlpha(0.35f), false);
    }

    // The tray: every shape not on the board and not in the hand, gliding home after a miss.
    for (const Shape& shape : level->shapes()) {
        if (area.PlacedCell(shape.index) || shape.index == _drag) continue;
        Vec2 anchorCanvas = _layout.TrayPoint(shape.index, g.Center(shape.Anchor()));
        float scale = _layout.slots[shape.index].scale;
        if (auto it = _returns.find(shape.index); it != _returns.end()) {
            const float t = 1 - it->second.left / kReturnSeconds;
            anchorCanvas = Vec2::Lerp(it->second.from, anchorCanvas, t);
            scale = it->second.fromScale + (scale - it->second.fromScale) * t;
        }
        DrawShapeFree(r, shape.index, anchorCanvas, scale, 1);
    }
    if (_drag >= 0) DrawShapeFree(r, _drag, DragAnchor(), _layout.boardScale, 0.92f);
}

}  // namespace qb::block_fit
