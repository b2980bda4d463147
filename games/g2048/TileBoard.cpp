#include "games/g2048/TileBoard.h"

#include <algorithm>

#include "games/g2048/BoardSetup.h"
#include "platform/core/Log.h"

namespace qb::g2048 {
namespace {
TileEvent Event(TileEvent::Kind kind, int tileId, int intoTileId = 0, Vector2Int from = {},
                Vector2Int to = {}, int number = 0) {
    return {kind, tileId, intoTileId, from, to, number};
}
}  // namespace

TileBoard::TileBoard(int width, int height, std::vector<TileState> tileStates)
    : _tileStates(std::move(tileStates)), _grid(width, height) {
    if (_tileStates.empty()) {
        Log::Warning("TileBoard", "no tile states given; using the classic ones");
        _tileStates = BoardSetup::ClassicTileStates();
    }
}

void TileBoard::ClearBoard() {
    for (TileCell& cell : _grid.cells()) cell.tile = nullptr;
    _tiles.clear();
    _merging.clear();
    // A settle still pending belongs to the old game and must not add a tile to the new one.
    _waiting = false;
    _waitElapsed = 0.0f;
    Emit(Event(TileEvent::Kind::Cleared, 0));
}

Tile& TileBoard::AddTile(TileCell& cell, int stateIndex) {
    auto tile = std::make_unique<Tile>(_nextTileId++, _tileStates[static_cast<size_t>(stateIndex)]);
    Tile& placed = *tile;
    placed.Spawn(cell);
    _tiles.push_back(std::move(tile));
    Emit(
        Event(TileEvent::Kind::Spawned, placed.id(), 0, cell.coordinates, cell.coordinates, placed.number()));
    return placed;
}

Tile* TileBoard::CreateTile() {
    TileCell* cell = _grid.GetRandomEmptyCell();
    if (cell == nullptr) return nullptr;
    return &AddTile(*cell, 0);
}

Tile* TileBoard::PlaceTile(Vector2Int coordinates, int stateIndex) {
    TileCell* cell = _grid.GetCell(coordinates);
    if (cell == nullptr || cell->occupied() || stateIndex < 0 ||
        stateIndex >= static_cast<int>(_tileStates.size())) {
        return nullptr;
    }
    return &AddTile(*cell, stateIndex);
}

bool TileBoard::Swipe(SwipeDirection swipe) {
    if (_waiting || !enabled) return false;
    const MoveParameters p = ParametersFor(swipe, _grid.width(), _grid.height());
    return Move(p.direction, p.startX, p.incrementX, p.startY, p.incrementY);
}

bool TileBoard::Move(Vector2Int direction, int startX, int incrementX, int startY, int incrementY) {
    bool changed = false;
    for (int x = startX; x >= 0 && x < _grid.width(); x += incrementX) {
        for (int y = startY; y >= 0 && y < _grid.height(); y += incrementY) {
            TileCell* cell = _grid.GetCell(x, y);
            if (cell->occupied()) changed |= MoveTile(*cell->tile, direction);
        }
    }
    if (changed) {
        Settle();
        if (onSwiped) onSwiped();
    }
    return changed;
}

bool TileBoard::MoveTile(Tile& tile, Vector2Int direction) {
    if (tile.cell() == nullptr) return false;
    const Vector2Int from = tile.cell()->coordinates;
    TileCell* newCell = nullptr;
    for (TileCell* adjacent = _grid.GetAdjacentCell(*tile.cell(), direction); adjacent != nullptr;
         adjacent = _grid.GetAdjacentCell(*adjacent, direction)) {
        if (adjacent->occupied()) {
            if (CanMerge(tile, *adjacent->tile)) {
                MergeTiles(tile, *adjacent->tile);
                return true;
            }
            break;
        }
        newCell = adjacent;
    }
    if (newCell == nullptr) return false;
    tile.MoveTo(*newCell);
    Emit(Event(TileEvent::Kind::Moved, tile.id(), 0, from, newCell->coordinates, tile.number()));
    return true;
}

bool TileBoard::CanMerge(const Tile& a, const Tile& b) const {
    return a.state() == b.state() && !b.locked;
}

void TileBoard::MergeTiles(Tile& a, Tile& b) {
    const Vector2Int from = a.cell()->coordinates;
    const Vector2Int to = b.cell()->coordinates;
    auto it = std::find_if(_tiles.begin(), _tiles.end(), [&](const auto& t) { return t.get() == &a; });
    std::unique_ptr<Tile> merging = std::move(*it);
    _tiles.erase(it);
    merging->Merge(*b.cell());

    const int last = static_cast<int>(_tileStates.size()) - 1;
    const int index = std::clamp(IndexOf(b.state()) + 1, 0, last);
    const TileState& newState = _tileStates[static_cast<size_t>(index)];
    b.SetState(newState);
    Emit(Event(TileEvent::Kind::Merged, merging->id(), b.id(), from, to, newState.number));
    _merging.push_back(std::move(merging));
    if (onScore) onScore(newState.number);
}

int TileBoard::IndexOf(const TileState& state) const {
    for (size_t i = 0; i < _tileStates.size(); ++i) {
        if (_tileStates[i] == state) return static_cast<int>(i);
    }
    return -1;
}

bool TileBoard::CheckForGameOver() {
    if (static_cast<int>(_tiles.size()) != _grid.size()) return false;
    constexpr Vector2Int kNeighbours[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (const auto& tile : _tiles) {
        for (Vector2Int direction : kNeighbours) {
            TileCell* adjacent = _grid.GetAdjacentCell(*tile->cell(), direction);
            if (adjacent != nullptr && adjacent->occupied() && CanMerge(*tile, *adjacent->tile)) return false;
        }
    }
    return true;
}

void TileBoard::OnTouchBegan(Vector2 position) {
    // Remembered even while settling, so the next swipe is measured from where this touch started.
    _posBegan = position;
    _touchDown = true;
}

void TileBoard::OnTouchMoved(Vector2 position) {
    if (_waiting || !enabled || !_touchDown) return;
    if (auto swipe = SwipeDetector::Detect(_posBegan, position, _rangeMove)) Swipe(*swipe);
}

void TileBoard::FinishSettle() {
    if (!_waiting) return;
    _waiting = false;
    for (const auto& tile : _tiles) tile->locked = false;
    if (static_cast<int>(_tiles.size()) < _grid.size()) CreateTile();
    if (CheckForGameOver() && onGameOver) onGameOver();
}

void TileBoard::Settle() {
    _waiting = true;
    _waitElapsed = 0.0f;
}

void TileBoard::Update(float deltaTime) {
    for (const auto& tile : _tiles) tile->Update(deltaTime);
    for (const auto& tile : _merging) tile->Update(deltaTime);
    for (auto it = _merging.begin(); it != _merging.end();) {
        if ((*it)->arrivedForRemoval()) {
            Emit(Event(TileEvent::Kind::Removed, (*it)->id()));
            it = _merging.erase(it);
        } else {
            ++it;
        }
    }
    if (!_waiting) return;
    _waitElapsed += std::max(0.0f, deltaTime);
    if (_waitElapsed < kSettleSeconds) return;
    FinishSettle();
}

std::vector<TileEvent> TileBoard::TakeEvents() {
    std::vector<TileEvent> events;
    events.swap(_events);
    return events;
}

}  // namespace qb::g2048
