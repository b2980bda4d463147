#include "games/carrom/ShotClock.h"

namespace qb::carrom {

bool ShotClock::Tick(CarromBoard& board) {
    ++_steps;
    if (_steps >= kMaxSteps) {
        board.StopEverything();
        return true;
    }
    const bool strikerSlow = board.strikerSpeed() <= BoardSpec::kRestSpeed;
    bool check = false;
    if (!_idle) {
        if (!strikerSlow) {
            _wait = -1;
        } else if (_wait < 0) {
            _wait = kWaitSteps;
        } else if (--_wait <= 0) {
            _idle = true;
            check = true;
        }
    } else if (--_recheck <= 0) {
        check = true;
    }
    if (!check) return false;
    if (board.AllCoinsAtRest()) return true;
    _recheck = kWaitSteps;
    return false;
}

}  // namespace qb::carrom
