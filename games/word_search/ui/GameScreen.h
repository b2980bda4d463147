#pragma once
// The "game" screen under the scene's frame (whose bar shows the category's name): the status line ("Found:
// 2/6" and the clock, or "Loading Board" with a spinner), the letter grid and the word list.
#include <functional>

#include "games/word_search/WordSearchController.h"
#include "games/word_search/ui/GameLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"

namespace qb::word_search {

class LetterGridView;
class WordListView;

class GameScreen : public Node {
  public:
    explicit GameScreen(WordSearchController& controller);
    const char* TypeName() const override { return "GameScreen"; }

    float topInset = 0, bottomInset = 0;

    LetterGridView* grid() const { return _grid; }
    const GameLayout& layout() const { return _layout; }
    // The clock as the status line shows it: time left in timed mode, time played otherwise.
    static std::string ClockText(const WordSearchController& controller);

    void Update() override;
    void Layout() override;

  private:
    WordSearchController& _controller;
    GameLayout _layout;
    Label* _found = nullptr;
    Label* _clock = nullptr;
    Label* _loading = nullptr;
    Label* _failed = nullptr;  // the board could not be made
    Label* _kind = nullptr;    // difficulty and mode
    Label* _hint = nullptr;    // how to mark a word, until the first one is found
    Node* _spinner = nullptr;
    LetterGridView* _grid = nullptr;
    WordListView* _list = nullptr;
};

}  // namespace qb::word_search
