#include "platform/routines/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/Time.h"

namespace qb {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kPi = 3.14159265358979f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::OutBack: {
            const float s = 1.70158f;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InBack: {
            const float s = 1.70158f;
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBounce: {
            if (t < 1 / 2.75f) return 7.5625f * t * t;
            if (t < 2 / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
        }
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f) + 1;
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
    }
    return t;
}

namespace {
struct TweenData {
    TweenId id;
    float from, to, duration, elapsed = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    int loops = 1;  // total runs; -1 for ever
    int runsDone = 0;
    LoopType loopType = LoopType::Restart;
    const void* target = nullptr;
    std::function<void(float)> setter;
    std::function<void()> onComplete, onUpdate;
    bool dead = false;
    bool calmed = false;  // reduced motion applied
    bool motion = false;

    float ValueAt(float t) const {
        bool backwards = loopType == LoopType::Yoyo && (runsDone % 2 == 1);
        float e = Evaluate(ease, backwards ? 1 - t : t);
        return from + (to - from) * e;
    }
};

struct Registry {
    std::vector<std::unique_ptr<TweenData>> tweens;
    TweenId next = 1;
    bool reduceMotion = false;
    TweenData* Find(TweenId id) {
        for (auto& t : tweens)
            if (t->id == id && !t->dead) return t.get();
        return nullptr;
    }
};
// Never destroyed: nodes that live in other statics kill their tweens from their destructors at exit.
Registry& Reg() {
    static Registry* r = new Registry;
    return *r;
}

void Finish(TweenData& t) {
    t.dead = true;
    if (t.setter) t.setter(t.ValueAt(1));
    if (t.onComplete) {
        auto fn = std::move(t.onComplete);  // the callback may start new tweens
        fn();
    }
}
}  // namespace

TweenRef& TweenRef::SetEase(Ease ease) {
    if (auto* t = Reg().Find(_id)) t->ease = ease;
    return *this;
}
TweenRef& TweenRef::SetUnscaled(bool unscaled) {
    if (auto* t = Reg().Find(_id)) t->unscaled = unscaled;
    return *this;
}
TweenRef& TweenRef::SetDelay(float seconds) {
    if (auto* t = Reg().Find(_id)) t->delay = seconds;
    return *this;
}
TweenRef& TweenRef::SetLoops(int loops, LoopType type) {
    if (auto* t = Reg().Find(_id)) {
        t->loops = loops;
        t->loopType = type;
    }
    return *this;
}
TweenRef& TweenRef::SetTarget(const void* target) {
    if (auto* t = Reg().Find(_id)) t->target = target;
    return *this;
}
TweenRef& TweenRef::SetMotion(bool motion) {
    if (auto* t = Reg().Find(_id)) t->motion = motion;
    return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
    if (auto* t = Reg().Find(_id)) t->onComplete = std::move(fn);
    return *this;
}
TweenRef& TweenRef::OnUpdate(std::function<void()> fn) {
    if (auto* t = Reg().Find(_id)) t->onUpdate = std::move(fn);
    return *this;
}
bool TweenRef::Active() const {
    return Reg().Find(_id) != nullptr;
}

void TweenRef::Kill(bool complete) {
    if (auto* t = Reg().Find(_id)) {
        if (complete)
            Finish(*t);
        else
            t->dead = true;
    }
}

TweenRef Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
    auto data = std::make_unique<TweenData>();
    data->id = Reg().next++;
    data->from = from;
    data->to = to;
    data->duration = std::max(0.0f, duration);
    data->setter = std::move(setter);
    TweenId id = data->id;
    Reg().tweens.push_back(std::move(data));
    return TweenRef(id);
}

int Tweens::Kill(const void* target, bool complete) {
    int n = 0;
    // Indexing: completion callbacks may append new tweens.
    for (std::size_t i = 0; i < Reg().tweens.size(); ++i) {
        TweenData& t = *Reg().tweens[i];
        if (t.dead || t.target != target || !target) continue;
        ++n;
        if (complete)
            Finish(t);
        else
            t.dead = true;
    }
    return n;
}

bool Tweens::IsTweening(const void* target) {
    for (auto& t : Reg().tweens)
        if (!t->dead && t->target == target) return true;
    return false;
}

void Tweens::Tick() {
    auto& list = Reg().tweens;
    std::size_t count = list.size();  // tweens created during this tick start next frame
    for (std::size_t i = 0; i < count; ++i) {
        TweenData* t = list[i].get();
        if (t->dead) continue;
        float dt = t->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (t->delay > 0) {
            t->delay -= dt;
            if (t->delay > 0) continue;
            dt = -t->delay;
            t->delay = 0;
        }
        // Applied on the first step, after the caller has set easing and loops.
        if (Reg().reduceMotion && !t->calmed && t->elapsed == 0) {
            t->calmed = true;
            if (t->loops != 1) {
                if (t->setter) t->setter(t->to);
                t->duration = std::numeric_limits<float>::infinity();
                continue;
            }
            if (t->motion) t->duration = std::min(t->duration, Tweens::kShortMotion);
            if (t->ease == Ease::OutBack || t->ease == Ease::InBack || t->ease == Ease::OutBounce ||
                t->ease == Ease::OutElastic)
                t->ease = Ease::OutQuad;
        }
        if (std::isinf(t->duration)) continue;  // a calmed repeating tween rests
        t->elapsed += dt;
        if (t->duration <= 0 || t->elapsed >= t->duration - 1e-5f) {
            if (t->loops < 0 || t->runsDone + 1 < t->loops) {
                ++t->runsDone;
                t->elapsed = t->duration > 0 ? std::fmod(t->elapsed, t->duration) : 0;
                if (t->setter) t->setter(t->ValueAt(t->loopType == LoopType::Restart ? 0 : 0));
                if (t->onUpdate) t->onUpdate();
                continue;
            }
            Finish(*t);
            continue;
        }
        if (t->setter) t->setter(t->ValueAt(t->elapsed / t->duration));
        if (t->onUpdate) t->onUpdate();
    }
    std::erase_if(list, [](auto& t) { return t->dead; });
}

void Tweens::SetReduceMotion(bool on) {
    Reg().reduceMotion = on;
}
bool Tweens::ReduceMotion() {
    return Reg().reduceMotion;
}

void Tweens::KillAll() {
    Reg().tweens.clear();
}
std::size_t Tweens::Count() {
    return static_cast<std::size_t>(
        std::count_if(Reg().tweens.begin(), Reg().tweens.end(), [](auto& t) { return !t->dead; }));
}

}  // namespace qb
