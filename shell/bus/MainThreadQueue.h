#pragma once
// Work handed to the main thread from other threads (the debouncer's timer). Post from any thread; the
// frame loop calls Drain() once per frame. Actions posted while draining run on the next Drain.
#include <cstddef>
#include <functional>

namespace qb {

class MainThreadQueue {
  public:
    static void Post(std::function<void()> action);
    // Runs what was posted before the call, in posting order; returns how many ran. An action that throws
    // is logged and dropped, so one bad action cannot break the frame.
    static std::size_t Drain();
    static std::size_t Pending();
    static void Clear();  // tests
};

}  // namespace qb
