#pragma once
// The pop animation of a dialog: its panel scales in from nothing and back out, on the unscaled clock so a
// paused game does not freeze it. A scrim, when given, fades along with the panel's scale.
#include <functional>
#include <memory>

#include "platform/scene/Node.h"

namespace qb {

class BaseDialogAnimation {
  public:
    static constexpr float kDuration = 0.25f;

    explicit BaseDialogAnimation(Node* panel, Node* scrim = nullptr);
    virtual ~BaseDialogAnimation() = default;
    BaseDialogAnimation(const BaseDialogAnimation&) = delete;
    BaseDialogAnimation& operator=(const BaseDialogAnimation&) = delete;

    // Whenever the dialog becomes active: the panel starts from scale 0.
    virtual void OnActivated();
    // Pop in (after a paced interstitial when isShowInterWhenShow), then callBack.
    virtual void OnShowView(std::function<void()> callBack);
    virtual void OnHideView(std::function<void()> callBack);
    // Jumps a running show or hide to its end, completing it, so a new one never fights an old one.
    virtual void Finish();

    bool isShowInterWhenShow = false;
    Node* _rectTransform;  // the dialog panel

  protected:
    void RunScale(float to, std::function<void()> callBack);
    void ApplyScale(float value);
    Node* _scrim;
    float _shown = 0;  // 0 hidden, 1 shown: the card's scale, or its opacity under reduced motion
    std::shared_ptr<char> _alive = std::make_shared<char>(0);  // guards callbacks that come from outside
};

}  // namespace qb
