#pragma once
// End of a game: a title by the end state (or the game's own), the game's line, and Home, Replay and Next.
// The answer goes out on the bus once the dialog has hidden: "OnBackHomeMenu", "levelreplay" or "nextlevel".
// The back key runs the parameter's onBack (one level up) when the game gave one, else it is Home. A game's
// own buttons (extraButtons) sit in a row above Home and Replay, the badge, title and line staying put.
#include "platform/ui/Button.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/EndCardLayout.h"

namespace qb {

class DialogEnd : public BaseDialog {
  public:
    DialogEnd();
    void OnSetup(const DialogParam* param) override;
    void OnBackKey() override;

    // With show type None the middle text is the first string in upper case (empty when there is none);
    // any other show type keeps the template's own middle text, which is empty.
    static std::string MiddleText(const DialogEndParam& param);

    Label* Title() const { return _txtTitle; }
    Label* MiddleLabel() const { return _txtMiddle; }
    Button* HomeButton() const { return _btnHome; }
    Button* ReplayButton() const { return _btnReplay; }
    Button* NextButton() const { return _btnNext; }
    static constexpr int kMaxExtraButtons = 3;
    // The picture behind the title: a star on green, two bars on the neutral draw colour, a cross on slate.
    enum class Look { Win, Draw, Lose };
    Look look() const { return _look; }
    bool IsWinBackground() const { return _look == Look::Win; }

  private:
    void OnClickHome();
    void OnClickReplay();
    void OnClickNext();
    void SetLook(Look look);
    void SetUpExtraButtons();

    DialogEndParam _param;
    EnumDialogEndTypeShow _typeShow = EnumDialogEndTypeShow::None;
    EndCardLayout::Band _band;
    Panel* _background = nullptr;
    Node* _badge = nullptr;
    Label* _txtTitle = nullptr;
    Label* _txtMiddle = nullptr;
    Button* _btnHome = nullptr;
    Button* _btnReplay = nullptr;
    Button* _btnNext = nullptr;
    std::vector<Button*> _extras;
    Look _look = Look::Draw;
};

}  // namespace qb
