#pragma once
// The pause menu: Continue, Replay, Home, and an Exit (close) button that does what Continue does. Every
// button restarts a stopped game clock. Answers go out on the bus: "levelup", "levelreplay",
// "OnBackHomeMenu".
#include <memory>

#include "platform/ui/Button.h"
#include "shell/dialogs/BaseDialog.h"

namespace qb {

class DialogPause : public BaseDialog {
  public:
    DialogPause();

    Button* ContinueButton() const { return _btnContinue; }
    Button* ReplayButton() const { return _btnReplay; }
    Button* HomeButton() const { return _btnHome; }
    Button* ExitButton() const { return _btnExit; }

  private:
    void OnClickContinue();
    void OnClickHome();
    void OnClickReplay();

    Button* _btnContinue = nullptr;
    Button* _btnReplay = nullptr;
    Button* _btnHome = nullptr;
    Button* _btnExit = nullptr;
    std::shared_ptr<char> _alive = std::make_shared<char>(0);  // an interstitial may call back late
};

}  // namespace qb
