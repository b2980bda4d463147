#include "platform/render/PicturePreparer.h"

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

bool PicturePreparer::Take(const std::string& path, Image& out) {
    std::lock_guard lock(_mutex);
    if (auto it = _ready.find(path); it != _ready.end()) {
        _readyBytes -= it->second.pixels.size() * sizeof(std::uint32_t);
        out = std::move(it->second);
        _ready.erase(it);
        _known.erase(path);
        return true;
    }
    if (_known.count(path)) _claimed.insert(path);
    return false;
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
        }
        Image image;
        const bool made = PictureProviders::Provide(path, image) && image.width > 0;
        std::lock_guard lock(_mutex);
        if (!made || _claimed.erase(path)) {
            _known.erase(path);
            continue;
        }
        _readyBytes += image.pixels.size() * sizeof(std::uint32_t);
        _ready[path] = std::move(image);
    }
}

}  // namespace qb
