#pragma once
// The menu over the table when the screen opens: the title, "Play vs Computer" with the computer's
// strength below it, and "Two Players". Its parts slide in from the sides and out again.
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb::carrom {

class MenuPanel : public Node {
  public:
    static constexpr float kSlideSeconds = 0.25f;

    MenuPanel();
    Button* computerButton() const { return _btnComputer; }
    Button* twoPlayersButton() const { return _btnTwoPlayers; }
    Button* strengthButton(int difficulty) const { return _btnStrength[difficulty]; }
    void SetDifficulty(int difficulty);

    // Slides in (shown) or out; `done` runs once the slide has finished.
    void Slide(bool in);
    bool shown() const { return _in; }
    bool sliding() const { return _t > 0 && _t < 1; }
    bool hiddenFully() const { return !_in && _t <= 0; }

    void Update() override;
    void Layout() override;

  private:
    void Place();
    Panel* _scrim = nullptr;
    Node* _card = nullptr;
    Node* _title = nullptr;
    Node* _subtitle = nullptr;
    Node* _art = nullptr;
    Button* _btnComputer = nullptr;
    Node* _strengthRow = nullptr;
    Button* _btnStrength[3] = {};
    Button* _btnTwoPlayers = nullptr;
    bool _in = true;
    float _t = 0;  // 0 out, 1 in
    float _fit = 1;
};

}  // namespace qb::carrom
