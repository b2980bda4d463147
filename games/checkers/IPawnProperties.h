#pragma once
// A piece as the rules see it. The shared state lives here so that rule queries on the hot search path stay
// non-virtual; the visible piece and the mirror piece differ only in what promotion and selection do.
#include "games/checkers/PawnColor.h"
#include "games/checkers/TileIndex.h"

namespace qb::checkers {

class TileProperties;

class IPawnProperties {
  public:
    explicit IPawnProperties(PawnColor color) : _color(color) {}
    virtual ~IPawnProperties() = default;
    IPawnProperties(const IPawnProperties&) = delete;
    IPawnProperties& operator=(const IPawnProperties&) = delete;

    PawnColor GetPawnColor() const { return _color; }
    bool IsKing() const { return _isKing; }
    void SetIsKing(bool isKing) { _isKing = isKing; }
    // Only valid while the piece stands on a square (every live piece does).
    TileIndex GetTileIndex() const;
    TileProperties* GetTile() const { return _tile; }

    virtual void PromoteToKing() = 0;
    virtual void AddPawnSelection() = 0;
    virtual void RemovePawnSelection() = 0;

    // An inactive piece stays on its square but counts as absent everywhere (captured on the mirror board).
    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    // Destroyed pieces (captured on the visible board) have left the board for good.
    bool IsDestroyed() const { return _isDestroyed; }
    bool IsLive() const { return _isActive && !_isDestroyed; }
    // Stable handle for screens and logs: the order in which the board received the piece.
    int Id() const { return _id; }

  private:
    friend class TileGetter;
    PawnColor _color;
    bool _isKing = false;
    bool _isActive = true;
    bool _isDestroyed = false;
    int _id = -1;
    TileProperties* _tile = nullptr;
};

}  // namespace qb::checkers
