#pragma once
// The 2048 screen, built in the shared GameFrame: the board, score and best score under the frame's top bar.
// A new game starts when the screen opens and on Replay; the back arrow goes to the hub, one level up, and
// the back key pauses. Swipes come from touch or mouse drags, and the arrow keys on a desktop.
#include <memory>

#include "games/g2048/BoardSetup.h"
#include "games/g2048/GameManager.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/frame/GameFrame.h"

namespace qb::g2048 {

class BoardView;
class ScoreCard;
class SwipeInput;

class G2048Scene : public Scene {
  public:
    static constexpr const char* kSceneName = "Mini-2048";

    explicit G2048Scene(BoardSetup setup = BoardSetup::Classic());
    ~G2048Scene() override;

    void Start() override;
    void Update() override;
    void Layout() override;

    // Arrow keys swipe, unless a dialog is in front (the frame takes the back key).
    bool OnKey(Key key);

    GameManager& game() { return _game; }
    BoardView* boardView() const { return _boardView; }
    ScoreCard* scoreCard() const { return _scoreCard; }
    ScoreCard* bestCard() const { return _bestCard; }
    GameFrame* frame() const { return _frame; }

  private:
    void Build();

    GameManager _game;
    BoardView* _boardView = nullptr;
    SwipeInput* _input = nullptr;
    ScoreCard* _scoreCard = nullptr;
    ScoreCard* _bestCard = nullptr;
    Label* _hint = nullptr;
    GameFrame* _frame = nullptr;
    std::shared_ptr<int> _life =
        std::make_shared<int>(0);  // the continue offer answers while the screen lives
    KeySubscription _keys;
};

}  // namespace qb::g2048
