#pragma once
// Procedural pictures drawn on a worker thread before they are first shown, so that a screen that needs many
// at once (a deal of 52 card faces) does not stall its first frame drawing them. The main thread takes a
// finished picture, or has the worker draw it next and waits for it, or draws it itself; the worker then
// skips it.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/Image.h"

namespace qb {

class PicturePreparer {
  public:
    PicturePreparer() = default;
    ~PicturePreparer();  // stops the worker between two pictures
    PicturePreparer(const PicturePreparer&) = delete;
    PicturePreparer& operator=(const PicturePreparer&) = delete;

    // Queues the paths not queued or finished yet.
    void Prepare(const std::vector<std::string>& paths);
    // The finished picture of `path`, moved out. False when it is not finished: the caller draws it, and the
    // worker leaves it out or throws its copy away.
    bool Take(const std::string& path, Image& out);
    // As Take, but a picture the worker has queued or is drawing is drawn next and waited for: the frame
    // that needs it costs no more than drawing it would, and the worker's drawing is not thrown away.
    bool Await(const std::string& path, Image& out);
    // Any one finished picture and its path, moved out; false when none is finished.
    bool TakeFinished(std::string& path, Image& out);
    // Finished pictures kept and not taken yet.
    std::size_t Waiting() const;

  private:
    void Run(std::stop_token stop);
    bool TakeReady(const std::string& path, Image& out);  // under the lock
    mutable std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _finished;  // the worker is done with a picture
    std::string _drawing;               // the path the worker has in hand
    std::deque<std::string> _queue;
    std::unordered_set<std::string> _known;  // queued, being drawn, or finished
    std::unordered_map<std::string, Image> _ready;
    std::unordered_set<std::string> _claimed;  // drawn by the caller meanwhile
    std::size_t _readyBytes = 0;
    std::jthread _worker;
};

}  // namespace qb
