#pragma once
// The "game" screen, named "GameScreen": back to the level list, the level's number and pack, and pause
// on top; the board with the tray (PlayArea); Hint and Restart below. The hint button says when no ad
// can pay for it or no shape is left to hint.
#include <functional>

#include "games/block_fit/GameManager.h"
#include "games/block_fit/ui/PlayArea.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace qb::block_fit {

class GameScreen : public Node {
  public:
    explicit GameScreen(GameManager& game);

    float topInset = 0, bottomInset = 0;
    std::function<void()> onBack, onPause, onHint, onRestart;
    // Whether a hint can be paid for now (a rewarded ad is ready, or hints are free).
    std::function<bool()> hintAffordable;

    PlayArea* playArea() const { return _play; }
    Button* hintButton() const { return _btnHint; }

    void Update() override;
    void Layout() override;

  private:
    GameManager& _game;
    Button* _btnBack = nullptr;
    Button* _btnPause = nullptr;
    Label* _title = nullptr;
    Label* _pack = nullptr;
    PlayArea* _play = nullptr;
    Button* _btnHint = nullptr;
    Label* _hintCaption = nullptr;  // why the hint takes no press, under its name
    Button* _btnRestart = nullptr;
};

}  // namespace qb::block_fit
