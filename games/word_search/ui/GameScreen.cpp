/*
 * Presents a running board by polling the controller: the constructor builds the child nodes once,
 * and the later calls only adjust them. Update copies the controller's state into texts, colours
 * and visibility. Layout computes one GameLayout from the node's size and the two insets, places
 * the children by it and hands the same copy to the grid view, so both work from the same
 * rectangles. The insets must be set before Layout runs, or the parts are placed without them.
 */
#include "games/word_search/ui/GameScreen.h"

#include <cmath>

#include "games/word_search/ui/LetterGridView.h"
#include "games/word_search/ui/WordListView.h"
#include "platform/core/ClockText.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"
#include "shell/widgets/Rotate.h"

namespace qb::word_search {

namespace {
// Three quarters of a ring, turned by its Rotate parent.
class SpinnerArc : public Node {
  public:
    SpinnerArc() : Node("Arc") {}
    // The angle 4.712 is three quarters of a turn in radians, cut into 18 straight chords of about
    // 15 degrees each. They are drawn around the local origin, so the parent's rotation spins the
    // arc on the spot.
    void Draw(Renderer& r) override {
        const float radius = size.x / 2;
        constexpr int kSegments = 18;
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = i * 4.712f / kSegments, a1 = (i + 1) * 4.712f / kSegments;
            // Opacity grows along the arc, from 0.25 on the first chord to about 0.96 on the last,
            // which gives the ring a fading tail.
            r.DrawLine({std::cos(a0) * radius, std::sin(a0) * radius},
                       {std::cos(a1) * radius, std::sin(a1) * radius}, radius * 0.22f,
                       style::kAccent.WithAlpha(0.25f + 0.75f * i / kSegments));
        }
    }
};

// Anchor and pivot both go to the top-left corner, so the rectangle's x and y can be used as the
// position without any conversion.
void PlaceRect(Node& node, const Rect& rect) {
    node.anchor = {0, 0};
    node.pivot = {0, 0};
    node.position = {rect.x, rect.y};
    node.size = {rect.w, rect.h};
}
}  // namespace

// The controller is kept by reference and must outlive the screen. Texts that depend on the game
// start empty and are filled by Update.
GameScreen::GameScreen(WordSearchController& controller) : Node("GameScreen"), _controller(controller) {
    SetStretch();
    _grid = Add<LetterGridView>(controller);
    _list = Add<WordListView>(controller);
    _found = style::AddLabel(*this, "TxtFound", "", style::kFontBody, style::kTextPrimary, {}, {}, true);
    _found->style.align = TextAlign::Left;
    _clock = style::AddLabel(*this, "TxtTime", "", style::kFontBody, style::kTextPrimary, {}, {}, true);
    _clock->style.align = TextAlign::Right;
    _hint = style::AddLabel(*this, "TxtHint", "Drag across the letters to mark a word", style::kFontSmall,
                            style::kTextSecondary, {}, {});
    _kind = style::AddLabel(*this, "TxtKind", "", style::kFontSmall, style::kTextSecondary, {}, {});
    _loading = style::AddLabel(*this, "TxtLoading", "Loading Board", style::kFontBody, style::kTextSecondary,
                               {}, {});
    _failed = style::AddLabel(*this, "TxtBoardFailed", "This board could not be made.", style::kFontBody,
                              style::kTextSecondary, {}, {});
    auto* spinner = Add<Rotate>("Spinner");
    spinner->rotateSpeed = 300;
    // The arc takes its radius from this width: 110 gives a radius of 55 and strokes about 12
    // thick.
    spinner->Add<SpinnerArc>()->size = {110, 110};
    _spinner = spinner;
}

std::string GameScreen::ClockText(const WordSearchController& controller) {
    // The short form, "1:23", as the design has it.
    if (controller.IsTimedMode()) return qb::ClockText(controller.TimeLeftInSeconds(), false);
    // The cast drops the fraction, so 83.9 seconds played still reads 1:23. The qb:: prefix is
    // needed because this member function hides the free function of the same name.
    return qb::ClockText(static_cast<int>(controller.ElapsedTime()), false);
}

void GameScreen::Update() {
    const DifficultyInfo* difficulty = _controller.ActiveDifficulty();
    const ModeInfo* mode = _controller.ActiveMode();
    // Both parts have to be known, otherwise the label is emptied instead of showing half a pair.
    _kind->SetText(difficulty && mode ? difficulty->difficultyName + " · " + mode->modeName : std::string());

    const bool loading = _controller.ActiveBoardState() == BoardState::Generating;
    // Generating wins over a failure, so the failure message and the spinner are not shown
    // together.
    const bool failed = !loading && _controller.BoardFailed();
    _loading->SetActive(loading);
    _failed->SetActive(failed);
    _spinner->SetActive(loading);
    _found->SetActive(!loading && _controller.ActiveBoard());
    _kind->SetActive(!loading);
    _hint->SetActive(!loading && _controller.ActiveBoardState() == BoardState::BoardActive &&
                     _controller.FoundCount() == 0);
    _clock->SetActive(!loading && _controller.ActiveBoard());
    _found->SetText("Found: " + std::to_string(_controller.FoundCount()) + "/" +
                    std::to_string(_controller.WordCount()));
    _clock->SetText(ClockText(_controller));
    // The limit is inclusive: the clock turns to the danger colour at 10 seconds left. The other
    // branch resets it on each update, so the colour doesn't carry over to the next board or to
    // one that has ended.
    if (_controller.IsTimedMode() && _controller.TimeLeftInSeconds() <= 10 &&
        _controller.ActiveBoardState() == BoardState::BoardActive)
        _clock->color = style::kDanger;
    else
        _clock->color = style::kTextPrimary;
}

void GameScreen::Layout() {
    const auto& board = _controller.ActiveBoard();
    // The sizes come from the board if there is one, then from the active difficulty, then from
    // fixed fallbacks of 8 by 8 with 6 words. The grid card therefore has a sensible shape even
    // before a board exists.
    const int rows =
        board ? board->rowSize
              : (_controller.ActiveDifficulty() ? _controller.ActiveDifficulty()->boardRowSize : 8);
    const int cols =
        board ? board->columnSize
              : (_controller.ActiveDifficulty() ? _controller.ActiveDifficulty()->boardColumnSize : 8);
    const int words = board ? static_cast<int>(board->usedWords.size())
                            : (_controller.ActiveDifficulty() ? _controller.ActiveDifficulty()->maxWords : 6);
    const float listWidth = size.x - 2 * GameLayout::kMargin;
    // The line count is worked out for the full width less both margins, which is the width of a
    // list below the grid; that count matters for portrait only.
    _layout = GameLayout::Compute(size, topInset, bottomInset, rows, cols,
                                  WordListView::LinesFor(words, listWidth, _controller.IsSequentialMode()));
    // The grid node covers the whole screen, not just its card, so the layout's rectangles can be
    // used as its local coordinates unchanged.
    _grid->position = {};
    _grid->size = size;
    _grid->SetLayout(_layout);
    PlaceRect(*_list, _layout.wordList);
    PlaceRect(*_hint, _layout.hint);

    const Rect& status = _layout.status;
    // The pivot is at the middle of the left edge, so each label hangs on the status line's
    // vertical centre. The x set here is final for the found count and the loading text; the other
    // two are moved below.
    for (Label* label : {_found, _clock, _loading, _kind}) {
        label->anchor = {0, 0};
        label->pivot = {0, 0.5f};
        label->size = {status.w / 3, status.h};
        label->position = {status.x, status.y + status.h / 2};
    }
    // A third each, so a larger text size shrinks them instead of running one into the next.
    _kind->position.x = status.x + status.w / 3;
    _clock->position.x = status.x + status.w * 2 / 3;
    // The loading text takes the full width and overlaps the other three labels, which works
    // because Update hides those while a board is being generated.
    _loading->size.x = status.w;
    _spinner->anchor = {0, 0};
    _spinner->position = _layout.cells.Center();
    _failed->anchor = {0, 0};
    _failed->position = _layout.cells.Center();
    _failed->size = {_layout.cells.w, 120};
}

}  // namespace qb::word_search
