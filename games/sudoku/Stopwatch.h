#pragma once
// Real elapsed time of one fill attempt. The restart time-out is about wall time spent searching, so this
// reads the steady clock rather than the frame clock.
#include <chrono>

namespace qb::sudoku {

class Stopwatch {
  public:
    void Restart() {
        _start = Clock::now();
        _running = true;
    }
    void Stop() {
        if (_running) _elapsed = Clock::now() - _start;
        _running = false;
    }
    double ElapsedSeconds() const {
        auto span = _running ? Clock::now() - _start : _elapsed;
        return std::chrono::duration<double>(span).count();
    }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start{};
    Clock::duration _elapsed{};
    bool _running = false;
};

}  // namespace qb::sudoku
