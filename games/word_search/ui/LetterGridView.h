#pragma once
// The letter grid: draws the board's letters in upper case, the highlights of found words and the one
// that follows the finger, and turns press-drag-release into a selection along a straight line that it
// hands to the controller. A found word rises from its highlight as a fading label.
#include <optional>
#include <string>
#include <vector>

#include "games/word_search/GridSelection.h"
#include "games/word_search/WordSearchController.h"
#include "games/word_search/ui/GameLayout.h"
#include "platform/scene/Node.h"

namespace qb::word_search {

class LetterGridView : public Node {
  public:
    static constexpr float kFloatSeconds = 0.9f;

    explicit LetterGridView(WordSearchController& controller);
    const char* TypeName() const override { return "LetterGrid"; }
    // The letters row by row, rows joined by '/', so a dump of the screen shows the board.
    std::string Text() const override;

    void SetLayout(const GameLayout& layout);
    // The cell whose box holds a scene point, or none.
    std::optional<Position> CellAt(Vec2 point) const;
    const GridSelection& selection() const { return _selection; }
    void CancelSelection() { _selection.Cancel(); }

    void Update() override;
    void Draw(Renderer& r) override;
    bool HitTest(Vec2 local) const override;

  private:
    struct Floating {
        std::string text;
        Vec2 at;
        Color color;
        float age = 0;
    };
    void OnPress(const PointerEvent& e);
    void OnMove(const PointerEvent& e);
    void OnRelease(const PointerEvent& e);
    bool Enabled() const;
    void DrawHighlight(Renderer& r, Position a, Position b, Color color, bool outline = false) const;

    WordSearchController& _controller;
    Node* _cells = nullptr;  // marks the cells' rectangle for tools and tests
    GameLayout _layout;
    GridSelection _selection;
    int _selectionColor = 0;
    std::vector<Floating> _floating;
};

// A letter as shown: a-z in upper case, everything else as it is.
std::string DisplayLetter(Letter letter);

}  // namespace qb::word_search
