#pragma once
// Base of every dialog: a full-screen node named after its template, with a scrim that blocks what lies
// below and a white card in the middle of the canvas. DialogManager drives its showings; a showing starts
// with OnSetup and ends when the dialog starts to hide. The buttons that answer a dialog act once per
// showing, so a double tap cannot send its answer twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "shell/dialogs/DialogAnimation.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/dialogs/DialogParams.h"
#include "shell/style/Style.h"

namespace qb {

class DialogManager;
using DialogCallback = std::function<void()>;

class BaseDialog : public Node {
  public:
    explicit BaseDialog(DialogIndex index);
    const char* TypeName() const override { return "Dialog"; }

    virtual void OnSetup(const DialogParam* param);
    virtual void OnShowComplete() {}
    virtual void OnHideComplete() {}
    // The back key while this dialog is in front: presses `backButton` when it can be pressed. The manager
    // never lets the key reach the scene behind a dialog, whether or not it does anything here.
    virtual void OnBackKey();

    // Runs the show animation; then callBack and OnShowComplete.
    void On_Show(DialogCallback callBack);
    // Runs the hide animation; then callBack and OnHideComplete.
    void On_Hide(DialogCallback callBack);

    DialogIndex index;
    std::unique_ptr<BaseDialogAnimation> baseDialogAnimation;
    Button* backButton = nullptr;  // what the back key presses (Close, Continue, Exit...)

    // ---- driven by DialogManager ----
    void Activate();                             // active, and the animation's start state
    void OpenShowing(const DialogParam* param);  // a new showing: buttons act again, OnSetup
    void CloseShowing();                         // hiding: the buttons stop acting
    std::uint64_t Showing() const { return _showing; }
    bool IsShowingOpen() const { return _open; }
    bool AcceptsAnswer() const { return _open && !_answered; }

  protected:
    // True once per showing: the first answer wins, later taps (and taps while hiding) do nothing.
    bool TryAnswer();
    // Hides this dialog through its manager (DialogManager::HideDialog); callBack runs once it is hidden.
    void HideSelf(DialogCallback callBack = nullptr);
    DialogManager* Manager() const;

    // Builders for the dialog's look. The card is centred on the canvas, so it reads the same on phones,
    // tall phones and tablets; the pop animation scales it and fades the scrim along.
    Panel* BuildCard(Vec2 size);
    Label* AddTitle(Node& card, const std::string& text, float y);
    // A shell button without the drop shadow: on the card it reads cleaner flat.
    static Button* AddDialogButton(Node& parent, const std::string& name, const std::string& text,
                                   style::ButtonKind kind, Vec2 size, Vec2 position);
    Panel* card() const { return _card; }
    Panel* scrim() const { return _scrim; }

  private:
    Panel* _scrim = nullptr;
    Panel* _card = nullptr;
    std::uint64_t _showing = 0;
    bool _open = false;
    bool _answered = false;
};

}  // namespace qb
