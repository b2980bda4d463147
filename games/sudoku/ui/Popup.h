#pragma once
// A popup inside the Sudoku scene: a scrim that stops presses reaching the screen below and a card in the
// middle that pops in. The card keeps its design size and shrinks only on canvases too small for it.
#include "platform/scene/Node.h"
#include "platform/ui/Panel.h"

namespace qb::sudoku {

class Popup : public Node {
  public:
    static constexpr float kShowSeconds = 0.2f;

    Popup(std::string name, Vec2 cardSize);
    ~Popup() override;

    void Show();
    void Hide();
    bool IsShown() const { return activeSelf(); }
    void Layout() override;

  protected:
    Panel* card() const { return _card; }
    Vec2 cardSize() const { return _cardSize; }

  private:
    Panel* _scrim = nullptr;
    Panel* _card = nullptr;
    Vec2 _cardSize;
    float _pop = 1;
};

}  // namespace qb::sudoku
