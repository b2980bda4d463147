#pragma once
// Runs a function once, MillisecondsToWait after the last of a burst of calls. Each call cancels the waits
// still pending and starts a new one on a timer thread; a wait that ends uncancelled hands the function to
// the main thread (MainThreadQueue), which checks once more that nothing cancelled it meanwhile. The
// function is never called while the debouncer's lock is held, so it may call Debouce again.
// Destroying the debouncer cancels what is pending.
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace qb {

class Debouncer {
  public:
    explicit Debouncer(int millisecondsToWait);
    ~Debouncer();
    Debouncer(const Debouncer&) = delete;
    Debouncer& operator=(const Debouncer&) = delete;

    const int MillisecondsToWait;

    void Debouce(std::function<void()> func);
    void CancelAllStepperTokens();

  private:
    struct State {
        std::mutex _lockThis;
        std::vector<std::stop_source> StepperCancelTokens;
        std::vector<std::jthread> timers;
    };
    static void OnWaitEnded(const std::weak_ptr<State>& state, const std::stop_token& token,
                            const std::function<void()>& func);
    // Cancels every pending wait and hands back their threads so they can be joined outside the lock.
    static std::vector<std::jthread> CancelAllLocked(State& state);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace qb
