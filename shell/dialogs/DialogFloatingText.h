#pragma once
// A one-line message that floats up and fades out, in front of every dialog; it takes no input.
//   DialogManager::Instance()->_txtFloating->OnSetup("Saved");
//   DialogManager::Instance()->_txtFloating->OnSetup("No hint left", 1.0f, false);
#include <string>
#include <utility>

#include "platform/ui/Panel.h"
#include "shell/dialogs/BaseDialog.h"

namespace qb {

class DialogFloatingText : public BaseDialog {
  public:
    DialogFloatingText();

    using BaseDialog::OnSetup;
    // Moves the message from _defaultAnchor to _finishAnchor while the group fades out, over _timeAnim.
    void OnSetup(const std::string& message);
    // The move runs over timeShow and only when isFly; the fade always runs over _timeAnim. Without the move
    // nothing deactivates the message: it stays, transparent.
    void OnSetup(const std::string& message, float timeShow, bool isFly);

    void OnDisable() override;
    void Layout() override;

    Vec2 _defaultAnchor{0, 680};  // from the canvas centre: low on every screen, above the banner
    Vec2 _finishAnchor{0, 540};
    float _timeAnim = 1.6f;
    Node* _canvasGroup = nullptr;
    Label* _txt_MessageShow = nullptr;
    Panel* _rectTxt = nullptr;

  private:
    void Run(const std::string& message, float moveTime, bool move);
    // Where the message starts and ends: the anchors, or their mirror when the last press was there.
    std::pair<Vec2, Vec2> Path() const;
};

}  // namespace qb
