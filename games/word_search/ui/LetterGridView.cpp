/*
 * Turns a press, drag and release into a start and an end cell, asks the controller whether they
 * mark a word, and paints the board from the controller's state. The view itself owns only the
 * running selection, its colour and the rising labels; found words and their highlights are read
 * from the controller at each Draw. Update ages the labels and drops a selection once the board
 * stops being active. SetLayout has to supply the geometry first, since with a cell size of 0 no
 * point maps to a cell.
 */
#include "games/word_search/ui/LetterGridView.h"

#include <algorithm>
#include <cmath>

#include "games/word_search/ui/HighlightColors.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::word_search {

// Only a-z is shifted, by the distance between the two alphabets: c is 2 past a and becomes 2 past
// A, which is C. The letter is wrapped in a one-character Word because the UTF-8 conversion works
// on strings.
std::string DisplayLetter(Letter letter) {
    if (letter >= u'a' && letter <= u'z') letter = static_cast<Letter>(letter - u'a' + u'A');
    return ToUtf8(Word(1, letter));
}

LetterGridView::LetterGridView(WordSearchController& controller)
    : Node("LetterGrid"), _controller(controller) {
    anchor = {0, 0};
    pivot = {0, 0};
    interactive = true;
    onPointerDown = [this](const PointerEvent& e) { OnPress(e); };
    onBeginDrag = [this](const PointerEvent& e) { OnMove(e); };
    onDrag = [this](const PointerEvent& e) { OnMove(e); };
    // The end of a drag and the lift of the pointer both lead to OnRelease, which returns at once
    // when no selection is running.
    onEndDrag = [this](const PointerEvent& e) { OnRelease(e); };
    onPointerUp = [this](const PointerEvent& e) { OnRelease(e); };
    _cells = Add<Node>("Cells");
    _cells->anchor = {0, 0};
    _cells->pivot = {0, 0};
}

void LetterGridView::SetLayout(const GameLayout& layout) {
    _layout = layout;
    _cells->position = {layout.cells.x, layout.cells.y};
    _cells->size = {layout.cells.w, layout.cells.h};
}

// Rows reading cat and ode give CAT/ODE. The result is empty while a board is being generated, in
// step with Draw, which paints no letters then.
std::string LetterGridView::Text() const {
    const auto& board = _controller.ActiveBoard();
    if (!board || _controller.ActiveBoardState() == BoardState::Generating) return {};
    std::string text;
    for (int r = 0; r < board->rowSize; ++r) {
        if (r) text += "/";
        for (Letter c : board->boardCharacters[r]) text += DisplayLetter(c);
    }
    return text;
}

// The node is as large as the screen, so hits are narrowed to the card here. The card's padding
// counts as a hit too, but CellAt finds no cell there.
bool LetterGridView::HitTest(Vec2 local) const {
    return _layout.gridCard.Contains(local);
}

bool LetterGridView::Enabled() const {
    return _controller.ActiveBoard() && _controller.ActiveBoardState() == BoardState::BoardActive;
}

// The cell size is checked before it is used as a divisor, and points outside the board's rows and
// columns give no cell.
std::optional<Position> LetterGridView::CellAt(Vec2 point) const {
    const auto& board = _controller.ActiveBoard();
    if (!board || _layout.cell <= 0) return std::nullopt;
    const Vec2 local = WorldToLocal(point);
    // Rounding down matters left of and above the grid: with cells starting at 100 and 50 wide, x
    // = 80 gives -0.4 and so column -1, which is rejected. A plain cast would cut it to column 0.
    const int col = static_cast<int>(std::floor((local.x - _layout.cells.x) / _layout.cell));
    const int row = static_cast<int>(std::floor((local.y - _layout.cells.y) / _layout.cell));
    if (row < 0 || col < 0 || row >= board->rowSize || col >= board->columnSize) return std::nullopt;
    return Position{row, col};
}

void LetterGridView::OnPress(const PointerEvent& e) {
    if (!Enabled()) return;
    const auto cell = CellAt(e.position);
    if (!cell) return;
    _selection.Begin(*cell);
    // The colour is picked once per gesture, so the bar under the finger, the colour passed to the
    // controller and the rising label agree.
    _selectionColor = Random::Range(0, kHighlightCount);
}

void LetterGridView::OnMove(const PointerEvent& e) {
    if (!Enabled() || !_selection.selecting()) return;
    const auto& board = *_controller.ActiveBoard();
    // A pointer outside the grid is passed on as an empty value, so the selection itself decides
    // what happens to its end cell.
    _selection.Move(CellAt(e.position), board.rowSize, board.columnSize);
}

void LetterGridView::OnRelease(const PointerEvent& e) {
    if (!_selection.selecting()) return;
    // The release point is applied first, so the selection ends where the pointer was lifted even
    // if no drag event reported that spot.
    OnMove(e);
    // The selection is ended before the board's state is checked, so it is closed even when the
    // board is no longer active.
    const auto made = _selection.End();
    if (!made || !Enabled()) return;
    const auto [start, end] = *made;
    // A line already highlighted is not asked about again.
    for (const FoundHighlight& h : _controller.Highlights())
        if ((h.start == start && h.end == end) || (h.start == end && h.end == start)) return;
    // The line is compared with the existing highlights in both directions before this call, so
    // dragging back over a found word asks nothing. If the controller returns a word, its label
    // starts midway between the end cells: for columns 2 and 6 of one row, over column 4.
    if (const auto word = _controller.OnWordSelected(start, end, _selectionColor)) {
        const Vec2 a = _layout.CellCentre(start.row, start.col), b = _layout.CellCentre(end.row, end.col);
        std::string text;
        for (Letter c : *word) text += DisplayLetter(c);
        _floating.push_back({text, (a + b) * 0.5f, HighlightColor(_selectionColor), 0});
    }
}

void LetterGridView::Update() {
    // Unscaled time keeps the labels rising and fading at their normal pace whatever the game's
    // time scale is.
    const float dt = Time::unscaledDeltaTime();
    for (Floating& f : _floating) f.age += dt;
    // Ageing comes before removal, so the labels left for Draw are younger than kFloatSeconds and
    // their opacity stays above zero.
    std::erase_if(_floating, [](const Floating& f) { return f.age >= kFloatSeconds; });
    // A board can leave the active state in the middle of a drag, for instance when the time runs
    // out.
    if (!Enabled()) _selection.Cancel();
}

void LetterGridView::DrawHighlight(Renderer& r, Position a, Position b, Color color, bool outline) const {
    // One rounded bar from cell to cell, so a translucent colour never doubles up at its ends.
    const float width = _layout.cell * 0.8f;
    const Vec2 from = _layout.CellCentre(a.row, a.col), to = _layout.CellCentre(b.row, b.col);
    const Vec2 d = to - from;
    // Adding one width lets the round ends reach 0.4 of a cell past the outer centres. With cells
    // of 100, a bar over three cells in a row is 200 + 80 = 280 long and 80 wide; over a single
    // cell it is a circle of 80.
    const float length = std::sqrt(d.x * d.x + d.y * d.y) + width;
    const float degrees = std::atan2(d.y, d.x) * 57.29578f;
    // The bar is described around the origin, turned there and then moved to the midpoint, so it
    // rotates about its own centre.
    r.PushTransform(Affine::Translate((from + to) * 0.5f) * Affine::Rotate(degrees));
    const Rect bar{-length / 2, -width / 2, length, width};
    if (outline)
        r.StrokeRoundedRect(bar, width / 2, std::max(3.0f, _layout.cell * 0.05f), color);
    else
        r.FillRoundedRect(bar, width / 2, color);
    r.PopTransform();
}

// The order sets what covers what: card, found highlights, rings of missed words, current
// selection, letters, then rising labels. While a board is being generated only the empty card is
// painted.
void LetterGridView::Draw(Renderer& r) {
    const Rect& card = _layout.gridCard;
    r.DrawShadow(card, style::kRadius, style::kShadowBlur, style::kShadow);
    r.FillRoundedRect(card, style::kRadius, style::kSurface);
    const auto& board = _controller.ActiveBoard();
    if (!board || _controller.ActiveBoardState() == BoardState::Generating) return;

    for (const FoundHighlight& h : _controller.Highlights())
        DrawHighlight(r, h.start, h.end, HighlightColor(h.colorIndex).WithAlpha(kHighlightAlpha));
    // Out of time: the words that were not found are ringed, so the player sees where they were.
    if (_controller.ActiveBoardState() == BoardState::TimesUp)
        for (const WordPlacement& p : board->wordPlacements)
            if (!_controller.FoundWords().contains(p.word))
                DrawHighlight(r, p.startingPosition, p.LastPosition(), style::kDanger, true);
    if (_selection.selecting())
        DrawHighlight(r, _selection.start(), _selection.end(),
                      HighlightColor(_selectionColor).WithAlpha(0.6f));

    TextStyle letters;
    letters.size = _layout.cell * 0.52f;
    letters.bold = true;
    // The letters are dimmed whenever the board is not active, whichever way it ended.
    const bool over = _controller.ActiveBoardState() != BoardState::BoardActive;
    const Color ink = over ? style::kTextSecondary : style::kTextPrimary;
    for (int row = 0; row < board->rowSize; ++row)
        for (int col = 0; col < board->columnSize; ++col) {
            const Vec2 c = _layout.CellCentre(row, col);
            const float half = _layout.cell / 2;
            r.DrawText(DisplayLetter(board->At({row, col})), letters,
                       {c.x - half, c.y - half, 2 * half, 2 * half}, ink);
        }

    TextStyle floating;
    floating.size = std::max(56.0f, _layout.cell * 0.6f);
    floating.bold = true;
    for (const Floating& f : _floating) {
        const float t = f.age / kFloatSeconds;
        // Kept over the grid's card, so a word found at an edge still reads in full.
        const float half = r.MeasureText(f.text, floating).x / 2;
        const Rect& card = _layout.gridCard;
        // The inner maximum keeps the upper limit from falling below the lower one, which
        // std::clamp requires; it takes effect for a word wider than the card. With a card from 40
        // to 1040 and a half width of 150, the centre stays within 190 to 890.
        const float x = std::clamp(f.at.x, card.x + half, std::max(card.x + half, card.x + card.w - half));
        // The label climbs 1.6 cells over its life as it fades: halfway through it is 0.8 of a
        // cell up and half transparent.
        const Vec2 at{x, f.at.y - t * _layout.cell * 1.6f};
        const Color color = Color::Lerp(f.color, style::kTextPrimary, 0.35f).WithAlpha(1 - t);
        r.DrawText(f.text, floating, {at.x - 500, at.y - 60, 1000, 120}, color);
    }
}

}  // namespace qb::word_search
