#pragma once
// What a game hands to a dialog when it opens it. The manager keeps its own copy (Clone), since a re-shown
// dialog reads its new parameter only after its hide; so a game may pass the address of a local.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/dialogs/DialogEndTypes.h"
#include "shell/style/PictureRef.h"

namespace qb {

class DialogParam {
  public:
    virtual ~DialogParam() = default;
    virtual std::shared_ptr<const DialogParam> Clone() const { return std::make_shared<DialogParam>(*this); }
};

// Gives a parameter class its Clone.
template <class Derived>
class DialogParamOf : public DialogParam {
  public:
    std::shared_ptr<const DialogParam> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

class DialogDifficultyParam : public DialogParamOf<DialogDifficultyParam> {
  public:
    std::function<void()> callBackWhenSelectDone;  // runs after the dialog has hidden
    bool offerExpert = false;                      // a fourth position, "Expert", above Hard
};

// A button of the game's own on the end card, in a row between the line and Home / Replay ("Menu",
// "Levels"); onClick runs after the card has hidden.
struct EndCardButton {
    std::string name;  // the node's name ("BtnMenu")
    std::string text;
    std::function<void()> onClick;
};

class DialogEndParam : public DialogParamOf<DialogEndParam> {
  public:
    EnumDialogEndTypeShow typeShow = EnumDialogEndTypeShow::None;
    EnumDialogEndState endState = EnumDialogEndState::Draw;
    std::vector<std::string> txtShow;  // with None the first string is the middle text
    PictureRef imgShow;                // carried along; the dialog does not show it
    std::string title;                 // Text kind: replaces the state's default title when set
    std::string line;                  // Text kind: the game's line under the title
    // The back key: one level up from the finished game (its menu, or the hub when it has none), run after
    // the card has hidden. Unset, the back key does what Home does.
    std::function<void()> onBack;
    std::vector<EndCardButton> extraButtons;  // at most three
};

class DialogReviveParam : public DialogParamOf<DialogReviveParam> {
  public:
    std::function<void()> _callbackDone;    // revived after a rewarded ad
    std::function<void()> _callbackCancel;  // declined, timed out, or no ad
};

class DialogConfirmParam : public DialogParamOf<DialogConfirmParam> {
  public:
    std::string title;  // the question
    std::string line;   // optional second line
    std::string yesText = "OK";
    std::string noText = "Cancel";
    std::function<void()> onYes, onNo;  // run after the dialog has hidden
};

class DialogSettingParam : public DialogParamOf<DialogSettingParam> {
  public:
    bool isMenu = true;
    std::function<void()> callback;  // not read by the settings dialog
};

}  // namespace qb
