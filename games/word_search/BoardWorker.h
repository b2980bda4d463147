#pragma once
// Board generation off the main thread. Each request gets a worker of its own that owns a copy of its
// config, runs on a std::jthread and leaves one result under a mutex; the main thread polls once a frame
// and hands the result of the newest request to its callback. A result for a request that a newer one
// superseded is dropped, and destroying the poller stops and joins every worker, so no callback reaches
// an owner that has gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "games/word_search/BoardCreator.h"

namespace qb::word_search {

class BoardWorker {
  public:
    BoardWorker(std::uint64_t tag, BoardConfig config, std::uint64_t seed);
    ~BoardWorker();  // asks the thread to stop and joins it
    BoardWorker(const BoardWorker&) = delete;
    BoardWorker& operator=(const BoardWorker&) = delete;

    std::uint64_t tag() const { return _tag; }
    void RequestStop() { _thread.request_stop(); }
    // The result once the thread is done; empty before that. Main thread.
    std::optional<GenerationResult> TakeResult();

  private:
    const std::uint64_t _tag;
    const BoardConfig _config;
    const std::uint64_t _seed;
    std::mutex _mutex;
    bool _done = false;
    GenerationResult _result;
    std::jthread _thread;  // last: starts once everything above exists, joins before it goes
};

class AsyncBoardCreator {
  public:
    using OnBoardCompleted = std::function<void(std::optional<Board>)>;

    AsyncBoardCreator() = default;
    ~AsyncBoardCreator();
    AsyncBoardCreator(const AsyncBoardCreator&) = delete;
    AsyncBoardCreator& operator=(const AsyncBoardCreator&) = delete;

    // Starts a generation and returns its tag; an earlier one still running is superseded. An empty word
    // list is refused with a warning (tag 0, no callback).
    std::uint64_t CreateBoard(BoardConfig config, std::uint64_t seed, OnBoardCompleted onBoardCompleted);
    // Once a frame on the main thread: delivers the newest request's result when it is ready.
    void Poll();
    // Forgets every request; their results will be dropped.
    void CancelAll();
    bool Busy() const { return !_workers.empty(); }
    std::uint64_t latestTag() const { return _latest; }

  private:
    std::vector<std::unique_ptr<BoardWorker>> _workers;
    OnBoardCompleted _onCompleted;
    std::uint64_t _latest = 0;
    std::uint64_t _nextTag = 1;
};

}  // namespace qb::word_search
