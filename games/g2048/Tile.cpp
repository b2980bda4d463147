#include "games/g2048/Tile.h"

#include <algorithm>

namespace qb::g2048 {
namespace {
Vector2 ToPosition(Vector2Int coordinates) {
    return {static_cast<float>(coordinates.x), static_cast<float>(coordinates.y)};
}
}  // namespace

Tile::Tile(int id, const TileState& state) : _id(id), _state(state) {}

void Tile::LeaveCell() {
    if (_cell != nullptr && _cell->tile == this) _cell->tile = nullptr;
    _cell = nullptr;
}

void Tile::Spawn(TileCell& cell) {
    LeaveCell();
    _cell = &cell;
    _cell->tile = this;
    _position = ToPosition(cell.coordinates);
    _gliding = false;
}

void Tile::MoveTo(TileCell& cell) {
    LeaveCell();
    _cell = &cell;
    _cell->tile = this;
    GlideTo(cell.coordinates);
}

void Tile::Merge(TileCell& cell) {
    LeaveCell();
    if (cell.tile != nullptr) cell.tile->locked = true;
    _merging = true;
    GlideTo(cell.coordinates);
}

void Tile::GlideTo(Vector2Int coordinates) {
    // A glide still running starts over from where the tile is now.
    _glideFrom = _position;
    _glideTo = ToPosition(coordinates);
    _glideElapsed = 0.0f;
    _gliding = true;
}

void Tile::Update(float deltaTime) {
    if (!_gliding) return;
    _glideElapsed += std::max(0.0f, deltaTime);
    const float t = std::min(1.0f, _glideElapsed / kGlideSeconds);
    _position = {_glideFrom.x + (_glideTo.x - _glideFrom.x) * t,
                 _glideFrom.y + (_glideTo.y - _glideFrom.y) * t};
    if (_glideElapsed >= kGlideSeconds) {
        _position = _glideTo;
        _gliding = false;
    }
}

}  // namespace qb::g2048
