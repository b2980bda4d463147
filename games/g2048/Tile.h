#pragma once
// A numbered tile. Its position is in cell coordinates (x = column, y = row from the top), so the screen
// maps it to pixels the same way as the cells; a glide moves it linearly to its new cell over 0.1 s.
#include "games/g2048/TileCell.h"
#include "games/g2048/TileState.h"
#include "games/g2048/Vector2.h"

namespace qb::g2048 {

class Tile {
  public:
    static constexpr float kGlideSeconds = 0.1f;

    Tile(int id, const TileState& state);
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    void SetState(const TileState& state) { _state = state; }
    // Leaves the old cell and is placed on the new one at once.
    void Spawn(TileCell& cell);
    // Leaves the old cell and glides to the new one.
    void MoveTo(TileCell& cell);
    // Leaves its cell (and owns none from then on), locks the tile on the target and glides onto it; the
    // board destroys it when it arrives.
    void Merge(TileCell& cell);
    // Advances the glide.
    void Update(float deltaTime);

    int id() const { return _id; }
    const TileState& state() const { return _state; }
    int number() const { return _state.number; }
    TileCell* cell() const { return _cell; }
    bool locked = false;

    Vector2 position() const { return _position; }
    bool gliding() const { return _gliding; }
    bool merging() const { return _merging; }
    bool arrivedForRemoval() const { return _merging && !_gliding; }

  private:
    void LeaveCell();
    void GlideTo(Vector2Int coordinates);

    int _id;
    TileState _state;
    TileCell* _cell = nullptr;
    Vector2 _position;
    Vector2 _glideFrom;
    Vector2 _glideTo;
    float _glideElapsed = 0.0f;
    bool _gliding = false;
    bool _merging = false;
};

}  // namespace qb::g2048
