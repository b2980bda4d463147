#pragma once
// The rating prompt. It has no behaviour of its own and nothing opens it; its template exists so that the
// index has a dialog, and its buttons only close it.
#include "platform/ui/Button.h"
#include "shell/dialogs/BaseDialog.h"

namespace qb {

class DialogRate : public BaseDialog {
  public:
    DialogRate();

    Button* LaterButton() const { return _btnLater; }
    Button* ExitButton() const { return _btnExit; }

  private:
    void OnClickClose();

    Button* _btnLater = nullptr;
    Button* _btnExit = nullptr;
};

}  // namespace qb
