/*
 * Moves a token along its path as a state machine stepped by Update. Two indices drive it: _index
 * is the square stood on or approached, _destination the one where the move ends, and a flag
 * replaces the square with the base on the way home. A token is listed on a square only while it
 * stands there, so a departure removes it first and the squares hopped over never list it. State
 * changes, arrivals and hops go out through callbacks, which run inside Update.
 */
#include "games/ludo/Token.h"

#include <algorithm>
#include <cmath>

namespace qb::ludo {

namespace {
constexpr float kArrive = 0.01f;

float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}
}  // namespace

Token::Token(TokenType type, TokenPlayer player, int spot, std::vector<Square*> path, Vec2 homeBase,
             TokenMotion motion)
    : _type(type),
      _player(player),
      _spot(spot),
      _path(std::move(path)),
      _homeBase(homeBase),
      _motion(motion) {
    OnLock();
    position = homeBase;
}

Square* Token::PathSquare(int i) const {
    return i >= 0 && i < PathLength() ? _path[static_cast<std::size_t>(i)] : nullptr;
}

Square* Token::CurrentSquare() const {
    if (_state == TokenState::Locked || _targetIsBase) return nullptr;
    return PathSquare(_index);
}

void Token::SetState(TokenState state) {
    if (state == _state) return;
    const TokenState last = _state;
    // Stored before the callback, since the token manager asks there whether a token is still
    // animating and must see the new state.
    _state = state;
    if (onStateChanged) onStateChanged(*this, last, state);
}

void Token::OnLock() {
    _last = _homeBase;
    _index = 0;
    _destination = 0;
    _targetIsBase = false;
}

void Token::GoToNextWaypoint() {
    _last = Target();
    _index = std::min(_index + 1, _destination);
    _targetIsBase = false;
}

void Token::GoToPreviousWaypoint() {
    _last = Target();
    // From index 2 the walk home visits 1, then 0, then the base itself.
    if (_index - 1 >= 0 && !_targetIsBase)
        --_index;
    else
        _targetIsBase = true;
}

bool Token::MoveToken(int count) {
    if (_state == TokenState::Locked || _state == TokenState::Finish || !IsValidMove(count)) return false;
    _destination += count;
    // Done before the waypoint advances, because CurrentSquare reads _index. From index 3 a four
    // makes the destination 7, and the token hops over 4, 5 and 6.
    if (Square* square = CurrentSquare()) square->RemoveToken(this);
    GoToNextWaypoint();
    SetState(TokenState::MovingForward);
    return true;
}

void Token::Unlock() {
    OnLock();
    SetState(TokenState::Unlocking);
}

void Token::Lock() {
    SetState(TokenState::Locked);
}

void Token::ReturnToHome() {
    if (Square* square = CurrentSquare()) square->RemoveToken(this);
    SetState(TokenState::ReturningHome);
    GoToPreviousWaypoint();
    _destination = 0;
}

// Writes the state directly, so no callback runs: nothing is captured and no turn advances.
void Token::PlaceAt(int index) {
    if (Square* square = CurrentSquare()) square->RemoveToken(this);
    _index = _destination = std::clamp(index, 0, PathLength() - 1);
    _targetIsBase = false;
    position = _last = Target();
    _state = IsFinishPoint() ? TokenState::Finish : TokenState::Idle;
    _path[static_cast<std::size_t>(_index)]->AddToken(this);
}

void Token::EnterAndStop() {
    Square& square = *_path[static_cast<std::size_t>(_index)];
    square.AddToken(this);
    // Captured tokens start for home in this callback, before this one rests, so the animations do
    // not count as done until they are back.
    if (onEnterSquare) onEnterSquare(*this, square);
    swell = 1;
    SetState(IsFinishPoint() ? TokenState::Finish : TokenState::Idle);
}

void Token::Update(float dt) {
    if (dt <= 0) return;
    switch (_state) {
        case TokenState::Unlocking: {
            // A share of the remaining gap per step, 0.3 at the default speed and a dt of 0.01;
            // the clamp prevents overshooting.
            const float t = std::clamp(4 * _motion.moveForwardSpeed * dt, 0.0f, 1.0f);
            position = Vec2::Lerp(position, Target(), t);
            if (Distance(position, Target()) < kArrive) {
                position = Target();
                EnterAndStop();
                if (onHop) onHop(*this);
            }
            break;
        }
        case TokenState::MovingForward: {
            const Vec2 target = Target();
            const float remaining = Distance(position, target);
            const float step = std::min(remaining, _motion.moveForwardSpeed * dt);
            if (remaining > 0) position = position + (target - position) * (step / remaining);
            const float hop = std::max(Distance(_last, target), 1e-4f);
            const float left = Distance(position, target);
            // Peaks in the middle of the hop: with the default factor and a hop of 1, the swell is
            // 1.35 with 0.5 left and 1.175 with 0.25 left.
            swell = 1 + _motion.moveScaleFactor * (std::min(left, hop - left) / (0.5f * hop));
            if (left < kArrive) {
                position = target;
                swell = 1;
                if (_index < _destination) {
                    GoToNextWaypoint();
                    if (onHop) onHop(*this);
                } else {
                    EnterAndStop();
                    if (onHop) onHop(*this);
                }
            }
            break;
        }
        case TokenState::ReturningHome: {
            const Vec2 target = Target();
            const float remaining = Distance(position, target);
            const float step = std::min(remaining, _motion.returnSpeed * dt);
            if (remaining > 0) position = position + (target - position) * (step / remaining);
            if (Distance(position, target) < kArrive) {
                position = target;
                if (_targetIsBase) {
                    // Reset first, as Lock may report the last animation done and let the next
                    // turn begin.
                    OnLock();
                    Lock();
                } else {
                    GoToPreviousWaypoint();
                }
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace qb::ludo
