#include "shell/bus/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"

namespace qb {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        Queue& q = TheQueue();
        std::lock_guard lock(q.mutex);
        batch.swap(q.actions);
    }
    // Run outside the lock: an action may post again.
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Warning("MainThreadQueue", std::string("action failed: ") + e.what());
        } catch (...) {
            Log::Warning("MainThreadQueue", "action failed");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

void MainThreadQueue::Clear() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.actions.clear();
}

}  // namespace qb
