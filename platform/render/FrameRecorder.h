#pragma once
// The calls of a frame, kept until its end. A frame whose calls all match the last frame's is not drawn
// again, as the target still holds its picture. Offscreen, a frame whose changed calls all fall in a small
// part of the target redraws only that part over the last picture; one that differs from the last only from
// some call on starts from a copy of the picture kept at that call; and calls under an opaque cover of the
// whole target are left out.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DrawCall.h"
#include "platform/render/SoftwareTarget.h"

namespace qb {

class FrameRecorder {
  public:
    FrameRecorder(SoftwareTarget& target, TextureSerials& serials) : _target(target), _serials(serials) {}
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    void Begin();
    // Draws the frame unless it is the last one again; says whether it drew.
    bool End(SDL_Renderer* sdl);
    // Ends the frame without drawing it: the target and what is known of its picture stay as they were.
    void Discard();
    // Kept until End while a frame is open, drawn at once otherwise.
    void Record(SDL_Renderer* sdl, const DrawOp& op);
    bool recording() const { return _recording; }
    // The next frame is drawn in any case, also what a kept picture would have given.
    void Invalidate() {
        _lastValid = false;
        DropKept();
    }
    void DropKept() { _keptAt = 0; }
    // The surface the kept picture is copied to, made for the target's size ahead of the first frame that
    // keeps one.
    void MakeKept();
    // Calls of the last drawn frame taken from the kept picture.
    std::size_t callsTakenFromKeptPicture() const { return _lastSkipped; }
    // The part of the target the last drawn frame drew again.
    SDL_Rect lastRedrawnArea() const { return _lastRedrawn; }

    // This frame's calls and the vertices of its Geometry calls.
    std::vector<DrawOp> ops;
    std::vector<SDL_Vertex> vertices;

  private:
    void Hash();
    void ReplayFrame(SDL_Renderer* sdl, bool targetKept);
    bool RedrawChangedArea(SDL_Renderer* sdl, std::size_t hidden);
    bool ChangedArea(SDL_Rect& area);
    std::size_t KeepableLength(std::size_t from, std::size_t common) const;
    std::size_t CoveredCalls() const;
    static void CopyPixels(SDL_Surface* from, SDL_Surface* to);

    SoftwareTarget& _target;
    TextureSerials& _serials;
    bool _recording = false;
    bool _lastValid = false;
    // The hash of the calls so far after each call, this frame's and the last's.
    std::vector<std::uint64_t> _prefix, _lastPrefix;
    // Each call's own hash, and the last drawn frame's calls, to find what changed where.
    std::vector<std::uint64_t> _callHash, _lastCallHash;
    std::vector<DrawOp> _lastOps;
    std::vector<SDL_Vertex> _lastVertices;
    // The target holds the last frame as the software target drew it (not through SDL into another target).
    bool _lastOnSurface = false;
    SDL_Rect _lastRedrawn{};
    // The pixels each call of this frame and of the last covers, when worked out.
    std::vector<SDL_Rect> _touched, _lastTouched;
    bool _touchedMade = false, _lastTouchedMade = false;
    // The target's pixels after the first `_keptAt` calls of a frame whose hash there was `_keptHash`.
    SDL_Surface* _kept = nullptr;
    std::size_t _keptAt = 0;
    std::uint64_t _keptHash = 0;
    std::size_t _lastSkipped = 0;
};

}  // namespace qb
