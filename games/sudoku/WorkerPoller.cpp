#include "games/sudoku/WorkerPoller.h"

namespace qb::sudoku {

WorkerPoller::~WorkerPoller() {
    StopAll();
}

Worker& WorkerPoller::Add(std::unique_ptr<Worker> worker, OnFinished onFinished) {
    if (!worker->Started()) worker->StartWorker();
    _entries.push_back({std::move(worker), std::move(onFinished)});
    return *_entries.back().worker;
}

int WorkerPoller::Update() {
    // Callbacks may add workers, so take the finished ones out before calling them.
    std::vector<Entry> finished;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->worker->Stopped()) {
            finished.push_back(std::move(*it));
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& entry : finished) {
        entry.worker->Join();
        if (entry.onFinished) entry.onFinished(*entry.worker);
    }
    return static_cast<int>(finished.size());
}

void WorkerPoller::StopAll() {
    for (auto& entry : _entries) entry.worker->Stop();
    for (auto& entry : _entries) entry.worker->Join();
    _entries.clear();
}

}  // namespace qb::sudoku
