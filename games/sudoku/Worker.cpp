#include "games/sudoku/Worker.h"

#include <exception>

namespace qb::sudoku {

Worker::~Worker() {
    StopAndJoin();
}

void Worker::StartWorker() {
    if (_started) return;
    _started = true;
    Begin();
    _thread = std::jthread([this] { Run(); });
}

void Worker::Stop() {
    _stopping.store(true);
}

void Worker::Join() {
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

void Worker::StopAndJoin() {
    Stop();
    Join();
}

std::optional<std::string> Worker::Error() const {
    std::lock_guard lock(_errorMutex);
    return _error;
}

void Worker::SetError(std::string error) {
    std::lock_guard lock(_errorMutex);
    _error = std::move(error);
}

void Worker::Run() {
    try {
        DoWork();
    } catch (const std::exception& e) {
        SetError(std::string(e.what()) + "\n  at " + _stage.load());
    } catch (...) {
        SetError(std::string("unknown error\n  at ") + _stage.load());
    }
    _stopped.store(true);
    if (_onStopped) _onStopped();
}

}  // namespace qb::sudoku
