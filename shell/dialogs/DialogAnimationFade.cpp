#include "shell/dialogs/DialogAnimationFade.h"

#include <limits>

#include "platform/routines/Tween.h"

namespace qb {

BaseDialogAnimFade::BaseDialogAnimFade(Node* group) : BaseDialogAnimation(group), canvasGroup(group) {
    // An invisible node on top of the group swallows taps while the group is not interactive.
    _blocker = group->Add<Node>("InputBlocker");
    _blocker->SetStretch();
    _blocker->interactive = true;
    _blocker->order = std::numeric_limits<int>::max();
    _blocker->SetActive(false);
}

void BaseDialogAnimFade::SetInteractable(bool interactable) {
    _blocker->SetActive(!interactable);
}
bool BaseDialogAnimFade::Interactable() const {
    return !_blocker->activeSelf();
}

void BaseDialogAnimFade::OnActivated() {
    canvasGroup->opacity = 0;
    SetInteractable(false);  // not drawn yet: nothing to tap
}

void BaseDialogAnimFade::RunFade(float to, std::function<void()> callBack) {
    Tweens::Float(canvasGroup->opacity, to, kDuration, [this](float v) { canvasGroup->opacity = v; })
        .SetEase(Ease::Linear)
        .SetTarget(canvasGroup)
        .OnComplete(std::move(callBack));
}

void BaseDialogAnimFade::OnShowView(std::function<void()> callBack) {
    // Taps count from the first frame the group shows: a player who sees Replay fading in may press it.
    SetInteractable(true);
    RunFade(1, std::move(callBack));
}

void BaseDialogAnimFade::OnHideView(std::function<void()> callBack) {
    SetInteractable(false);
    RunFade(0, std::move(callBack));
}

void BaseDialogAnimFade::Finish() {
    Tweens::Complete(canvasGroup);
}

}  // namespace qb
