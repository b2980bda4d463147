#pragma once
// The setup screen: a title, the person's colour against the computer, and the play buttons (one against the
// computer, against three computers, two, three or four people, or four computers to watch). The buttons
// slide in from alternate sides when the screen opens and slide out again when one is chosen; the choice
// comes back through onPlay.
#include <functional>
#include <vector>

#include "games/ludo/ScreenOrnament.h"
#include "games/ludo/TokenTypes.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace qb::ludo {

class LudoMenu : public Node {
  public:
    static constexpr float _timeAnimStart = 0.15f;
    static constexpr float kButtonWidth = 720;

    LudoMenu();
    void Update() override;
    void Layout() override;

    void Show();  // slide in
    void Hide();  // slide out, then onHidden
    bool shown() const { return _target == 1; }
    bool moving() const { return _t != _target; }
    // The person's colour against the computer.
    TokenType chosenColour() const { return _chosen; }
    // The computer seats' strength, Standard or Expert; kept under "LudoStrength" (1 Expert).
    SeatStrength chosenStrength() const { return _strength; }
    static constexpr const char* kStrengthKey = "LudoStrength";

    // (playerCount, numberAI)
    std::function<void(int, int)> onPlay;
    std::function<void()> onHidden;

  private:
    struct Entry {
        Node* node;
        float side;  // -1 comes from the left, +1 from the right
    };
    void Place();

    std::vector<Entry> _entries;
    Node* _veil = nullptr;
    Rng _rng;
    ScreenOrnament _ornament{_rng};
    Node* _die = nullptr;
    TokenType _chosen = TokenType::Blue;
    SeatStrength _strength = SeatStrength::Standard;
    float _t = 0;  // 0 off screen, 1 in place
    float _target = 0;
    bool _hidingNotified = true;
};

// A small yes/no question over the screen.
class QuestionDialog : public Node {
  public:
    QuestionDialog();
    // A title question and, under it, what the answer Yes would lose.
    void ShowDialog(const std::string& message, const std::string& detail, std::function<void()> yes,
                    std::function<void()> no);
    void Yes();
    void No();
    bool showing() const { return activeSelf(); }
    void Layout() override;

  private:
    Label* _message = nullptr;
    Label* _detail = nullptr;
    Node* _card = nullptr;
    std::function<void()> _yes, _no;
};

}  // namespace qb::ludo
