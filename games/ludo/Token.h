#pragma once
// One token: its colour and seat kind, its state, its path with the waypoint it stands on or moves to,
// and its motion (unlocking onto the start square, hopping square by square, returning home when captured).
#include <functional>
#include <vector>

#include "games/ludo/Square.h"
#include "games/ludo/TokenTypes.h"
#include "platform/core/Geometry.h"

namespace qb::ludo {

// Speeds in cells per second; the hop swells the token by up to this factor at its middle.
struct TokenMotion {
    float moveForwardSpeed = 7.5f;
    float returnSpeed = 16;
    float moveScaleFactor = 0.35f;
};

class Token {
  public:
    Token(TokenType type, TokenPlayer player, int spot, std::vector<Square*> path, Vec2 homeBase,
          TokenMotion motion = {});

    TokenType type() const { return _type; }
    TokenPlayer Player() const { return _player; }
    int spot() const { return _spot; }  // which base spot, also its order within the colour
    TokenState state() const { return _state; }
    bool selectionMode() const { return _selectionMode; }
    void SetSelectionMode(bool on) { _selectionMode = on; }

    // The path and the waypoint.
    int PathLength() const { return static_cast<int>(_path.size()); }
    int CurrentWaypointIndex() const { return _index; }
    int Destination() const { return _destination; }
    Square* PathSquare(int i) const;
    Square* CurrentSquare() const;  // none while in the base or heading to it
    Square* GetNextSquare(int offset) const { return PathSquare(_index + offset); }
    Square* GetPreviousSquare(int offset) const { return PathSquare(_index - offset); }
    bool IsFinishPoint() const { return _index == PathLength() - 1; }
    Vec2 HomeBase() const { return _homeBase; }

    bool IsValidMove(int count) const { return count > 0 && _destination + count < PathLength(); }
    bool MoveToken(int count);
    void Unlock();
    void Lock();
    void ReturnToHome();
    // Puts the token straight onto a square of its path, standing (positions for tests and the tool).
    void PlaceAt(int index);

    void Update(float dt);

    Vec2 position;    // cells
    float swell = 1;  // scale while hopping
    std::function<void(Token&, TokenState last, TokenState now)> onStateChanged;
    std::function<void(Token&, Square&)> onEnterSquare;  // captures are decided by the token manager
    std::function<void(Token&)> onHop;                   // a hop ended: the jump sound and a trail mark

  private:
    void SetState(TokenState state);
    void OnLock();
    void GoToNextWaypoint();
    void GoToPreviousWaypoint();
    Vec2 Target() const { return _targetIsBase ? _homeBase : _path[_index]->position; }
    void EnterAndStop();

    TokenType _type;
    TokenPlayer _player;
    int _spot;
    std::vector<Square*> _path;
    Vec2 _homeBase;
    TokenMotion _motion;
    TokenState _state = TokenState::Locked;
    bool _selectionMode = false;
    int _index = 0;
    int _destination = 0;
    bool _targetIsBase = false;
    Vec2 _last;
};

}  // namespace qb::ludo
