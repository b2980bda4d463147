#pragma once
// A background job on a thread of its own. The owner sets the job up, calls StartWorker() and then only
// reads Stopping/Stopped/Progress/Error until Stopped() is true; after that the job's results belong
// to the owner again. Stop() asks the job to finish early; the job checks Stopping() as it goes.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace qb::sudoku {

class Worker {
  public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    virtual ~Worker();

    // Begin() on the calling thread, then Run() on a new thread. A worker starts once.
    void StartWorker();
    void Stop();
    // Waits for the thread to end (it ends by itself when the work is done).
    void Join();

    bool Started() const { return _started; }
    bool Stopping() const { return _stopping.load(); }
    bool Stopped() const { return _stopped.load(); }
    float Progress() const { return _progress.load(); }
    // Text of the failure that ended the work, if any (read it once Stopped() is true).
    std::optional<std::string> Error() const;

    // Runs on the worker thread right after Stopped() turns true; keep it to thread-safe signalling.
    void SetOnStopped(std::function<void()> onStopped) { _onStopped = std::move(onStopped); }

  protected:
    virtual void Begin() {}
    virtual void DoWork() = 0;
    void SetProgress(float progress) { _progress.store(progress); }
    void SetError(std::string error);
    // Where the work is, appended to an error's message in place of a stack trace.
    void SetStage(const char* stage) { _stage.store(stage); }
    // Derived classes call this first in their destructor: the thread must end before their members go.
    void StopAndJoin();

  private:
    void Run();

    std::atomic<bool> _stopping{false};
    std::atomic<bool> _stopped{false};
    std::atomic<float> _progress{0.0f};
    std::atomic<const char*> _stage{"start"};
    mutable std::mutex _errorMutex;
    std::optional<std::string> _error;
    std::function<void()> _onStopped;
    bool _started = false;
    std::jthread _thread;
};

}  // namespace qb::sudoku
