#pragma once
// The 2048 board: the grid, the live tiles, swipes with their ordered moves and single merges, and the
// 0.1 s settle after a swipe that changed something (then a new tile, then the game-over test). Driven by
// plain calls: input in (touches, keys or a direction), Update(deltaTime) each frame, and the tile changes
// out as TileEvents for the screen to animate.
#include <functional>
#include <memory>
#include <vector>

#include "games/g2048/SwipeDetector.h"
#include "games/g2048/SwipeDirection.h"
#include "games/g2048/Tile.h"
#include "games/g2048/TileEvent.h"
#include "games/g2048/TileGrid.h"
#include "games/g2048/TileState.h"

namespace qb::g2048 {

class TileBoard {
  public:
    static constexpr float kSettleSeconds = 0.1f;

    // An empty state list is bad scene data: the classic states are used instead, with a warning.
    TileBoard(int width, int height, std::vector<TileState> tileStates);
    TileBoard(const TileBoard&) = delete;
    TileBoard& operator=(const TileBoard&) = delete;

    std::function<void(int points)> onScore;  // a merge scored the new state's number
    std::function<void()> onGameOver;
    std::function<void()> onSwiped;  // a swipe changed the board

    void ClearBoard();
    // A tile of the first state on a random empty cell; null (and nothing made) on a full grid.
    Tile* CreateTile();
    // Places a tile of tileStates[stateIndex] on the cell, for restoring or setting up a position.
    Tile* PlaceTile(Vector2Int coordinates, int stateIndex);

    // Ignored while waiting or disabled; true when the board changed (and is now settling).
    bool Swipe(SwipeDirection swipe);
    bool Move(Vector2Int direction, int startX, int incrementX, int startY, int incrementY);
    bool MoveTile(Tile& tile, Vector2Int direction);
    bool CanMerge(const Tile& a, const Tile& b) const;
    void MergeTiles(Tile& a, Tile& b);
    int IndexOf(const TileState& state) const;
    bool CheckForGameOver();

    // Only the first touch is read; positions are screen pixels with y up (see SwipeDetector).
    void OnTouchBegan(Vector2 position);
    void OnTouchMoved(Vector2 position);
    void OnArrowKey(ArrowKey key) { Swipe(SwipeDetector::ForKey(key)); }

    // Glides, removal of merged tiles, and the settle.
    void Update(float deltaTime);

    bool waiting() const { return _waiting; }
    // Ends a pending settle at once (the new tile, the game-over test): a save then holds the whole move.
    void FinishSettle();
    bool enabled = true;  // input only; the game manager switches it off at game over
    const TileGrid& grid() const { return _grid; }
    TileGrid& grid() { return _grid; }
    const std::vector<TileState>& tileStates() const { return _tileStates; }
    const std::vector<std::unique_ptr<Tile>>& tiles() const { return _tiles; }
    // Tiles on their way into a merge: no longer on the board, still drawn until they arrive.
    const std::vector<std::unique_ptr<Tile>>& mergingTiles() const { return _merging; }
    // Everything since the last call; the screen takes them every frame.
    std::vector<TileEvent> TakeEvents();

  private:
    Tile& AddTile(TileCell& cell, int stateIndex);
    void Settle();
    void Emit(TileEvent event) { _events.push_back(event); }

    std::vector<TileState> _tileStates;
    TileGrid _grid;
    std::vector<std::unique_ptr<Tile>> _tiles;  // creation order
    std::vector<std::unique_ptr<Tile>> _merging;
    bool _waiting = false;
    float _waitElapsed = 0.0f;
    Vector2 _posBegan;
    float _rangeMove = SwipeDetector::kRangeMove;  // screen pixels
    bool _touchDown = false;
    int _nextTileId = 1;
    std::vector<TileEvent> _events;
};

}  // namespace qb::g2048
