#include "shell/views/BaseViewAnimation.h"

#include "platform/routines/Tween.h"

namespace qb {

void BaseViewAnimation::On_ShowView(std::function<void(const void*)> callBack) {
    Node* group = canvasGroup;
    Tweens::Kill(group);
    Tweens::Float(group->opacity, 1, 0.25f, [group](float v) { group->opacity = v; })
        .SetUnscaled()
        .SetTarget(group)
        .OnComplete([callBack] {
            if (callBack) callBack(nullptr);
        });
}

void BaseViewAnimation::On_HideView(std::function<void()> callBack) {
    Node* group = canvasGroup;
    Tweens::Kill(group);
    Tweens::Float(group->opacity, 0, 0.15f, [group](float v) { group->opacity = v; })
        .SetUnscaled()
        .SetTarget(group)
        .OnComplete([callBack] {
            if (callBack) callBack();
        });
}

}  // namespace qb
