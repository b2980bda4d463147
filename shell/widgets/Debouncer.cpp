#include "shell/widgets/Debouncer.h"

#include <chrono>
#include <condition_variable>

#include "shell/bus/MainThreadQueue.h"

namespace qb {

Debouncer::Debouncer(int millisecondsToWait) : MillisecondsToWait(millisecondsToWait) {}

Debouncer::~Debouncer() {
    std::vector<std::jthread> stopped;
    {
        std::lock_guard lock(_state->_lockThis);
        stopped = CancelAllLocked(*_state);
    }
    // Joined here, outside the lock; a cancelled wait wakes at once.
}

std::vector<std::jthread> Debouncer::CancelAllLocked(State& state) {
    for (std::stop_source& source : state.StepperCancelTokens)
        if (!source.stop_requested()) source.request_stop();
    state.StepperCancelTokens.clear();
    return std::move(state.timers);
}

void Debouncer::CancelAllStepperTokens() {
    std::lock_guard lock(_state->_lockThis);
    for (std::stop_source& source : _state->StepperCancelTokens)
        if (!source.stop_requested()) source.request_stop();
}

void Debouncer::Debouce(std::function<void()> func) {
    std::vector<std::jthread> cancelled;
    std::weak_ptr<State> weak = _state;
    const auto wait = std::chrono::milliseconds(MillisecondsToWait);
    {
        std::lock_guard lock(_state->_lockThis);
        cancelled = CancelAllLocked(*_state);
        std::jthread timer([weak, wait, func = std::move(func)](std::stop_token token) {
            std::mutex mutex;
            std::condition_variable_any wake;
            std::unique_lock lock(mutex);
            wake.wait_for(lock, token, wait, [] { return false; });
            if (token.stop_requested()) return;
            MainThreadQueue::Post([weak, token, func] { OnWaitEnded(weak, token, func); });
        });
        _state->StepperCancelTokens.push_back(timer.get_stop_source());
        _state->timers.push_back(std::move(timer));
    }
    // `cancelled` joins here, outside the lock.
}

void Debouncer::OnWaitEnded(const std::weak_ptr<State>& weak, const std::stop_token& token,
                            const std::function<void()>& func) {
    std::shared_ptr<State> state = weak.lock();
    if (!state || token.stop_requested()) return;
    std::vector<std::jthread> finished;
    {
        std::lock_guard lock(state->_lockThis);
        finished = CancelAllLocked(*state);
    }
    finished.clear();  // join, still outside the lock
    if (func) func();
}

}  // namespace qb
