#include "shell/dialogs/DialogAnimation.h"

#include <algorithm>

#include "platform/routines/Tween.h"
#include "shell/boot/ShellServices.h"

namespace qb {

BaseDialogAnimation::BaseDialogAnimation(Node* panel, Node* scrim) : _rectTransform(panel), _scrim(scrim) {}

// Under reduced motion the card fades in and out at its full size instead of growing.
void BaseDialogAnimation::ApplyScale(float value) {
    _shown = value;
    const bool still = Tweens::ReduceMotion();
    _rectTransform->scale = still ? Vec2{1, 1} : Vec2{value, value};
    _rectTransform->opacity = still ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    if (_scrim) _scrim->opacity = std::clamp(value, 0.0f, 1.0f);
}

void BaseDialogAnimation::OnActivated() {
    ApplyScale(0);
}

void BaseDialogAnimation::RunScale(float to, std::function<void()> callBack) {
    const bool showing = to > 0;
    Tweens::Float(_shown, to, kDuration, [this](float v) { ApplyScale(v); })
        .SetUnscaled()
        .SetEase(showing ? Ease::OutBack : Ease::InQuad)
        .SetMotion()
        .SetTarget(_rectTransform)
        .OnComplete([this, to, callBack = std::move(callBack)] {
            ApplyScale(to);
            if (callBack) callBack();
        });
}

void BaseDialogAnimation::OnShowView(std::function<void()> callBack) {
    if (!isShowInterWhenShow) return RunScale(1, std::move(callBack));
    std::weak_ptr<char> alive = _alive;
    ShellServices::Ads().OnInterstitialView([this, alive, callBack = std::move(callBack)]() mutable {
        if (alive.expired()) return;
        RunScale(1, std::move(callBack));
    });
}

void BaseDialogAnimation::OnHideView(std::function<void()> callBack) {
    RunScale(0, std::move(callBack));
}

void BaseDialogAnimation::Finish() {
    Tweens::Complete(_rectTransform);
}

}  // namespace qb
