#include "shell/frame/StatusLine.h"

namespace qb {

std::string TurnWords::Player(int number) {
    return "Player " + std::to_string(number) + "'s turn";
}

std::string TurnWords::Seat(const std::string& name) {
    return name + "'s turn";
}

void StatusLine::ShowEvent(std::string text, float seconds) {
    _event = std::move(text);
    _eventLeft = seconds;
}

void StatusLine::Update(float gameDeltaTime) {
    if (_eventLeft > 0) _eventLeft -= gameDeltaTime;
    if (_source) _turn = _source();
}

}  // namespace qb
