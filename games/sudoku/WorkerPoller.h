#pragma once
// The main-thread side of background workers: it owns started workers and, polled once per frame,
// hands each finished one to its completion callback on the polling thread, then releases it.
#include <functional>
#include <memory>
#include <vector>

#include "games/sudoku/Worker.h"

namespace qb::sudoku {

class WorkerPoller {
  public:
    using OnFinished = std::function<void(Worker&)>;

    ~WorkerPoller();

    // Starts the worker (if it has not been started) and watches it.
    Worker& Add(std::unique_ptr<Worker> worker, OnFinished onFinished);
    // Calls the callbacks of finished workers; returns how many finished.
    int Update();
    void StopAll();
    std::size_t Count() const { return _entries.size(); }

  private:
    struct Entry {
        std::unique_ptr<Worker> worker;
        OnFinished onFinished;
    };
    std::vector<Entry> _entries;
};

}  // namespace qb::sudoku
