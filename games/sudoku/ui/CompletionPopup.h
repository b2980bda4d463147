#pragma once
// The popup of a solved puzzle, named "puzzle_complete", in the shared end card's places: the badge and
// "YOU WIN!" in the band, the group as the line, then the time, a "New best!" badge or the best time to
// beat, and the hint reward. "Play another" starts a new puzzle of the same group, "Main menu"
// goes back.
#include <functional>

#include "games/sudoku/GameManager.h"
#include "games/sudoku/ui/Popup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace qb::sudoku {

class CompletionPopup : public Popup {
  public:
    CompletionPopup();

    // true: play another; false: back to the menu. Called once per showing.
    std::function<void(bool playAnother)> onAnswer;

    void Open(const PuzzleCompletion& completion, std::optional<float> bestTime);
    // The back key: the same as "Main menu".
    void Dismiss() { Answer(false); }

  private:
    void Answer(bool playAnother);

    Label* _group = nullptr;
    Label* _time = nullptr;
    Panel* _newBest = nullptr;
    Label* _best = nullptr;
    Label* _hints = nullptr;
    Button* _btnPlayAgain = nullptr;
    Button* _btnMenu = nullptr;
    bool _answered = false;
};

}  // namespace qb::sudoku
