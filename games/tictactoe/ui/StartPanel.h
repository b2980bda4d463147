#pragma once
// The start panel, under the frame's top bar: the board-size picker and the ways to play (against the
// computer, two players on one device, the campaign).
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace qb::tictactoe {

class BoardTypeStrip;

class StartPanel : public Node {
  public:
    StartPanel();
    const char* TypeName() const override { return "Panel"; }

    void SetSafeTop(float top) { _safeTop = top; }

    BoardTypeStrip* Picker() const { return _picker; }
    Button* ComputerButton() const { return _btnComputer; }
    Button* TwoPlayersButton() const { return _btnTwoPlayers; }
    Button* CampaignButton() const { return _btnCampaign; }

    void Layout() override;

  private:
    float _safeTop = 0;
    Label* _subtitle = nullptr;
    BoardTypeStrip* _picker = nullptr;
    Button* _btnComputer = nullptr;
    Button* _btnTwoPlayers = nullptr;
    Button* _btnCampaign = nullptr;
};

}  // namespace qb::tictactoe
