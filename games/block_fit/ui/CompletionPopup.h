#pragma once
// The "level_complete" popup: a scrim and a card in the shared end card's places that pops in with the
// badge and "YOU WIN!", the level and pack, and the ways on: "Next level" (not after a pack's last level),
// "Replay", "Levels" and "Packs". Each answer
// goes to the game manager once per showing; the back key answers "Levels".
#include <functional>
#include <string>

#include "games/block_fit/GameManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb::block_fit {

class CompletionPopup : public Node {
  public:
    static constexpr float kShowSeconds = 0.2f;

    CompletionPopup();
    ~CompletionPopup() override;

    // "next_level", "replay", "back_to_level_list" or "back_to_bundle_list".
    std::function<void(const std::string& action)> onAnswer;

    void Open(const LevelCompletion& completion);
    void Dismiss() { Answer("back_to_level_list"); }
    bool IsShown() const { return activeSelf(); }
    void Layout() override;

  private:
    void Answer(const std::string& action);

    Panel* _card = nullptr;
    Label* _line = nullptr;
    Label* _pack = nullptr;
    Button* _btnNext = nullptr;
    Button* _btnReplay = nullptr;
    Button* _btnLevels = nullptr;
    Button* _btnPacks = nullptr;
    bool _answered = false;
    float _pop = 1;
};

}  // namespace qb::block_fit
