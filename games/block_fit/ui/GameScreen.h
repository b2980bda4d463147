#pragma once
// The "game" screen, named "GameScreen", under the scene's frame (back to the level list, "Level N", pause):
// the pack's name under the bar; the board with the tray (PlayArea); Hint and Restart below, in the shared
// look for help behind an ad (AdHelpButton): the hint's caption says when no ad can pay for it or no shape
// is left to hint.
#include <functional>

#include "games/block_fit/GameManager.h"
#include "games/block_fit/ui/PlayArea.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/frame/AdHelpButton.h"

namespace qb::block_fit {

class GameScreen : public Node {
  public:
    explicit GameScreen(GameManager& game);

    float topInset = 0, bottomInset = 0;
    std::function<void()> onHint, onRestart;
    // Whether hints are free now (no ad needed), and whether the ad for one is out.
    std::function<bool()> hintFree;
    bool hintAdStarted = false;

    PlayArea* playArea() const { return _play; }
    Button* hintButton() const { return _hint.button(); }
    // "Level N", for the frame's title; empty without a level.
    std::string Title() const;

    void Update() override;
    void Layout() override;

  private:
    GameManager& _game;
    Label* _pack = nullptr;
    PlayArea* _play = nullptr;
    AdHelpButton _hint;
    AdHelpButton _restart;  // the same look, never behind an ad
};

}  // namespace qb::block_fit
