#pragma once
// A question with two answers ("Quit Quirkbox?" with Quit and Cancel). The chosen answer's callback runs
// once the dialog has hidden; the back key answers Cancel.
#include "platform/ui/Button.h"
#include "shell/dialogs/BaseDialog.h"

namespace qb {

class DialogConfirm : public BaseDialog {
  public:
    DialogConfirm();
    void OnSetup(const DialogParam* param) override;

    Label* TitleLabel() const { return _txtTitle; }
    Label* LineLabel() const { return _txtLine; }
    Button* YesButton() const { return _btnYes; }
    Button* NoButton() const { return _btnNo; }

  private:
    void Answer(bool yes);

    Label* _txtTitle = nullptr;
    Label* _txtLine = nullptr;
    Button* _btnYes = nullptr;
    Button* _btnNo = nullptr;
    std::function<void()> _onYes, _onNo;
};

}  // namespace qb
