#pragma once
// Value tweening: a float driven from a start to an end value over a duration with easing.
// Node helpers (move, scale, fade, colour, fill) build on TweenFloat in NodeTweens.h.
#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutBounce,
    OutElastic,
    InOutSine
};
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

using TweenId = std::uint64_t;

// A light reference to a live tween; every call is safe after the tween has finished.
class TweenRef {
  public:
    TweenRef() = default;
    explicit TweenRef(TweenId id) : _id(id) {}
    TweenRef& SetEase(Ease ease);
    TweenRef& SetUnscaled(bool unscaled = true);
    TweenRef& SetDelay(float seconds);
    TweenRef& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 repeats for ever
    TweenRef& SetTarget(const void* target);
    TweenRef& SetMotion(bool motion = true);  // shortened under reduced motion
    TweenRef& OnComplete(std::function<void()> fn);
    TweenRef& OnUpdate(std::function<void()> fn);
    void Kill(bool complete = false);
    bool Active() const;
    TweenId id() const { return _id; }

  private:
    TweenId _id = 0;
};

class Tweens {
  public:
    // Drives setter(value) from `from` to `to`. The default easing is OutQuad.
    static TweenRef Float(float from, float to, float duration, std::function<void(float)> setter);
    // Kills every tween of a target; with complete=true each jumps to its end state first (and completes).
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target) { return Kill(target, true); }
    static bool IsTweening(const void* target);
    static void Tick();  // once per frame

    // Reduced motion (the player's choice): no tween overshoots or bounces, a repeating tween rests at its
    // end value instead of pulsing or blinking, and a tween marked as motion (SetMotion: a move, a pop, a
    // slide) longer than kShortMotion runs in kShortMotion. Other tweens keep their durations, since some
    // time what they show (a message on screen). Tweens already running keep what they had.
    static constexpr float kShortMotion = 0.15f;
    static void SetReduceMotion(bool on);
    static bool ReduceMotion();
    static void KillAll();  // tests
    static std::size_t Count();
};

}  // namespace qb
