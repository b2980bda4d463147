#pragma once
// The "main" screen: the mode and difficulty choices, the board in progress to continue, and a tile per
// category that starts a board, under the scene's frame (whose back arrow goes to the hub from here).
#include <functional>
#include <vector>

#include "games/word_search/WordSearchController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace qb::word_search {

class MainScreen : public Node {
  public:
    explicit MainScreen(WordSearchController& controller);
    const char* TypeName() const override { return "MainScreen"; }

    std::function<void()> onContinue;
    std::function<void(int category)> onCategory;
    float topInset = 0, bottomInset = 0;

    // What the continue item says, or empty when there is nothing to continue.
    static std::vector<std::string> ContinueLines(const WordSearchController& controller);

    void Update() override;
    void Layout() override;

  private:
    WordSearchController& _controller;
    ScrollView* _scroll = nullptr;
    Label* _modeHeading = nullptr;
    Label* _modeHint = nullptr;
    Label* _difficultyHeading = nullptr;
    Label* _difficultyHint = nullptr;
    Label* _categoryHeading = nullptr;
    Label* _unavailable = nullptr;  // why no category can be started, in place of the tiles
    std::vector<Button*> _modes, _difficulties, _categories;
    Button* _continue = nullptr;
    Label* _continueTitle = nullptr;
    Label* _continueFound = nullptr;
    Label* _continueTime = nullptr;
    Node* _continueBadge = nullptr;
};

}  // namespace qb::word_search
