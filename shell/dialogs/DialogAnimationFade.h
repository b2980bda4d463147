#pragma once
// The fade animation of a dialog: its opacity group fades in and out on the game clock, without scaling.
// It takes input from the first frame it fades in (what is visible can be pressed) and none while it fades
// out.
#include <functional>

#include "shell/dialogs/DialogAnimation.h"

namespace qb {

class BaseDialogAnimFade : public BaseDialogAnimation {
  public:
    // `group` is the panel's opacity group; it gets an input blocker child of its own.
    explicit BaseDialogAnimFade(Node* group);

    void OnActivated() override;
    void OnShowView(std::function<void()> callBack) override;
    void OnHideView(std::function<void()> callBack) override;
    void Finish() override;

    void SetInteractable(bool interactable);
    bool Interactable() const;

    Node* canvasGroup;

  private:
    void RunFade(float to, std::function<void()> callBack);
    Node* _blocker;
};

}  // namespace qb
