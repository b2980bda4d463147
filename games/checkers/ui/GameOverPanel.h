#pragma once
// Over the board when the game has ended: the result from the player's side on its picture (a win, or a
// loss against the computer) with the line under it, then Replay, Menu and Home. Menu plays the
// "ReturnToMenu" animation, which ends by hiding the board and loading the menu after an interstitial.
#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb::checkers {

class GameOverPanel : public Node {
  public:
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kReturnSeconds = 0.3f;

    GameOverPanel();

    void Show(const std::string& title, const std::string& line, bool lost);
    void ReturnToMenu();
    void LoadMenuScene();
    void DisableBoard();
    void OnBackHome();

    std::function<void()> onReplay;
    std::function<void()> onDisableBoard;
    std::function<void()> onLeave;  // the game music fades out as the screen is left

    Label* WinnerLabel() const { return _txtWinner; }

    void Update() override;
    void Layout() override;

  private:
    Panel* _scrim;
    Panel* _card;
    Panel* _band;
    Node* _badge;
    Label* _txtWinner;
    Label* _txtDetail;
    Button* _btnReplay;
    Button* _btnMenu;
    Button* _btnHome;
    float _showAge = -1;
    float _returnAge = -1;  // -1 before Menu, -2 once the menu is on its way
    float _fit = 1;
};

}  // namespace qb::checkers
