#include "platform/render/PicturePreparer.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace qb {
namespace {
// Finished pictures nobody has asked for yet stop the worker beyond this much memory.
constexpr std::size_t kMaxReadyBytes = std::size_t(96) << 20;
}  // namespace

PicturePreparer::~PicturePreparer() {
    if (_worker.joinable()) {
        _worker.request_stop();
        _wake.notify_all();
        _worker.join();
    }
}

void PicturePreparer::Prepare(const std::vector<std::string>& paths) {
    {
        std::lock_guard lock(_mutex);
        for (const std::string& path : paths)
            if (_known.insert(path).second) _queue.push_back(path);
    }
    if (!_worker.joinable()) _worker = std::jthread([this](std::stop_token stop) { Run(stop); });
    _wake.notify_one();
}

bool PicturePreparer::TakeReady(const std::string& path, Image& out) {
    auto it = _ready.find(path);
    if (it == _ready.end()) return false;
    _readyBytes -= it->second.pixels.size() * sizeof(std::uint32_t);
    out = std::move(it->second);
    _ready.erase(it);
    _known.erase(path);
    return true;
}

bool PicturePreparer::Take(const std::string& path, Image& out) {
    std::lock_guard lock(_mutex);
    if (TakeReady(path, out)) return true;
    if (_known.count(path)) _claimed.insert(path);
    return false;
}

bool PicturePreparer::TakeFinished(std::string& path, Image& out) {
    std::lock_guard lock(_mutex);
    if (_ready.empty()) return false;
    path = _ready.begin()->first;
    const bool taken = TakeReady(path, out);
    _wake.notify_one();  // memory was freed for the worker
    return taken;
}

bool PicturePreparer::Await(const std::string& path, Image& out) {
    std::unique_lock lock(_mutex);
    while (!TakeReady(path, out)) {
        if (!_known.count(path)) return false;  // never asked for, or the provider drew nothing
        if (_drawing != path) {
            // Queued: next in line, unless the worker is stopped by the memory its finished pictures hold.
            auto queued = std::find(_queue.begin(), _queue.end(), path);
            if (queued == _queue.end() || _readyBytes >= kMaxReadyBytes || !_worker.joinable()) {
                _claimed.insert(path);
                return false;
            }
            _queue.erase(queued);
            _queue.push_front(path);
            _wake.notify_one();
        }
        _finished.wait(lock);
    }
    return true;
}

std::size_t PicturePreparer::Waiting() const {
    std::lock_guard lock(_mutex);
    return _ready.size();
}

void PicturePreparer::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::string path;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, stop, [this] { return !_queue.empty() && _readyBytes < kMaxReadyBytes; });
            if (stop.stop_requested()) return;
            path = std::move(_queue.front());
            _queue.pop_front();
            if (_claimed.erase(path)) {
                _known.erase(path);
                continue;
            }
            _drawing = path;
        }
        Image image;
        const bool made = PictureProviders::Provide(path, image) && image.width > 0;
        {
            std::lock_guard lock(_mutex);
            _drawing.clear();
            if (!made || _claimed.erase(path)) {
                _known.erase(path);
            } else {
                _readyBytes += image.pixels.size() * sizeof(std::uint32_t);
                _ready[path] = std::move(image);
            }
        }
        _finished.notify_all();
    }
}

}  // namespace qb
