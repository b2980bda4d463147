#include "games/g2048/ui/BoardView.h"

#include <algorithm>
#include <vector>

#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::g2048 {
namespace {
constexpr float kGapShare = 0.12f;  // of a cell
}  // namespace

BoardView::BoardView(TileBoard& board) : Node("Board"), _board(board) {}

float BoardView::gap() const {
    return cellSize() * kGapShare;
}

float BoardView::cellSize() const {
    const float w = static_cast<float>(_board.grid().width()), h = static_cast<float>(_board.grid().height());
    // n cells and n + 1 gaps across each side.
    return std::max(0.0f, std::min(size.x / (w + (w + 1) * kGapShare), size.y / (h + (h + 1) * kGapShare)));
}

Rect BoardView::BoardRect() const {
    const float cell = cellSize(), g = cell * kGapShare;
    const float w = static_cast<float>(_board.grid().width()), h = static_cast<float>(_board.grid().height());
    const float width = w * cell + (w + 1) * g, height = h * cell + (h + 1) * g;
    return {-width / 2, -height / 2, width, height};
}

Rect BoardView::CellRect(Vector2 coordinates) const {
    const float cell = cellSize(), g = cell * kGapShare;
    const Rect board = BoardRect();
    return {board.x + g + coordinates.x * (cell + g), board.y + g + coordinates.y * (cell + g), cell, cell};
}

TileView* BoardView::ViewOf(int tileId) const {
    auto it = _views.find(tileId);
    return it == _views.end() ? nullptr : it->second;
}

TileView* BoardView::AddView(const Tile& tile) {
    auto* view = Add<TileView>(tile.id());
    view->Show(tile.state());
    _views[tile.id()] = view;
    _cellPositions[tile.id()] = tile.position();
    return view;
}

void BoardView::RemoveView(int tileId) {
    if (TileView* view = ViewOf(tileId)) view->Destroy();
    _views.erase(tileId);
    _cellPositions.erase(tileId);
}

void BoardView::Apply(const TileEvent& event) {
    switch (event.kind) {
        case TileEvent::Kind::Cleared:
            for (auto& [id, view] : _views) view->Destroy();
            _views.clear();
            _cellPositions.clear();
            break;
        case TileEvent::Kind::Spawned:
            for (const auto& tile : _board.tiles()) {
                if (tile->id() == event.tileId && !ViewOf(tile->id()))
                    AddView(*tile)->StartPop(TileView::Pop::Spawn);
            }
            break;
        case TileEvent::Kind::Merged:
            if (TileView* into = ViewOf(event.intoTileId)) into->pendingMergeFrom = event.tileId;
            break;
        case TileEvent::Kind::Removed:
            RemoveView(event.tileId);
            for (auto& [id, view] : _views) {
                if (view->pendingMergeFrom != event.tileId) continue;
                view->pendingMergeFrom = 0;
                view->StartPop(TileView::Pop::Merge);
            }
            break;
        case TileEvent::Kind::Moved:
            break;  // the glide is read from the model
    }
}

void BoardView::Sync() {
    std::map<int, bool> alive;  // tile id -> still on the board (false: on its way into a merge)
    for (const auto& tile : _board.tiles()) alive[tile->id()] = true;
    for (const auto& tile : _board.mergingTiles()) alive[tile->id()] = false;

    std::vector<int> gone;
    for (auto& [id, view] : _views) {
        if (!alive.contains(id)) gone.push_back(id);
    }
    for (int id : gone) RemoveView(id);

    for (const auto& tile : _board.tiles()) {
        TileView* view = ViewOf(tile->id());
        if (!view) view = AddView(*tile);
        // A merge whose tile vanished without arriving (a new game) must not leave the old number shown.
        if (view->pendingMergeFrom != 0 && !alive.contains(view->pendingMergeFrom))
            view->pendingMergeFrom = 0;
        if (view->pendingMergeFrom == 0) view->Show(tile->state());
        view->order = 1;
        _cellPositions[tile->id()] = tile->position();
    }
    for (const auto& tile : _board.mergingTiles()) {
        TileView* view = ViewOf(tile->id());
        if (!view) view = AddView(*tile);
        view->order = 0;  // slides under the tile it joins
        _cellPositions[tile->id()] = tile->position();
    }
}

void BoardView::Update() {
    for (const TileEvent& event : _board.TakeEvents()) Apply(event);
    Sync();
}

void BoardView::Layout() {
    for (auto& [id, view] : _views) {
        const Rect cell = CellRect(_cellPositions[id]);
        view->size = {cell.w, cell.h};
        view->position = cell.Center();
    }
}

void BoardView::Draw(Renderer& r) {
    const Rect rect = BoardRect();
    const float cell = cellSize();
    const float radius = std::max(style::kRadiusSmall, cell * 0.14f);
    r.DrawShadow({rect.x, rect.y + 12, rect.w, rect.h}, radius, style::kShadowBlur, style::kShadow);
    r.FillRoundedRect(rect, radius, style::Themed(kBoardColor, kBoardColorDark) * tint);
    const qb::Color cellColor = style::Themed(kCellColor, kCellColorDark) * tint;
    const float cellRadius = TileView::CornerRadiusFor(cell);
    for (const TileCell& c : _board.grid().cells()) {
        const Rect cr = CellRect({static_cast<float>(c.coordinates.x), static_cast<float>(c.coordinates.y)});
        r.FillRoundedRect(cr, cellRadius, cellColor);
    }
}

}  // namespace qb::g2048
