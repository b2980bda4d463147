#include "games/tictactoe/ui/BoardView.h"

#include <cmath>
#include <string>

#include "games/tictactoe/ui/MarkNode.h"
#include "games/tictactoe/ui/Particles.h"
#include "games/tictactoe/ui/TicTacToeArt.h"
#include "games/tictactoe/ui/WinningLineView.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {

// A square of the board; its text is the mark on it, so scripts and dumps can read the board.
class CellNode : public Node {
  public:
    explicit CellNode(const BoardCell& c)
        : Node("Cell_" + std::to_string(c.x) + "_" + std::to_string(c.y)), cell(c) {}
    const char* TypeName() const override { return "Cell"; }
    std::string Text() const override { return mark; }
    BoardCell cell;
    std::string mark;
};

class TargetFrame : public Node {
  public:
    TargetFrame() : Node("TargetFrame") {}
    void Draw(Renderer& r) override {
        const Rect rect = LocalRect();
        r.FillRoundedRect(rect, size.x * 0.14f, TicTacToeArt::kTargetFrame.WithAlpha(0.08f) * tint);
        r.StrokeRoundedRect(rect, size.x * 0.14f, std::max(4.0f, size.x * 0.05f),
                            TicTacToeArt::kTargetFrame * tint);
    }
};

// A soft amber glow with a ring and a dot: the cell the hint suggests.
class HintMarker : public Node {
  public:
    HintMarker() : Node("HintMarker") {}
    void Update() override { _phase += Time::deltaTime(); }
    void Draw(Renderer& r) override {
        const float s = size.x / 2;
        const float pulse = 1 + 0.08f * std::sin(_phase * 6.0f);
        r.FillCircle({0, 0}, s * pulse, TicTacToeArt::kHint.WithAlpha(0.22f) * tint);
        r.StrokeCircle({0, 0}, s * 0.78f * pulse, s * 0.12f, TicTacToeArt::kHint * tint);
        r.FillCircle({0, 0}, s * 0.2f, TicTacToeArt::kHint * tint);
    }
    float _phase = 0;
};

}  // namespace

BoardView::BoardView() : Node("Board") {
    interactive = true;
    _cells = Add<Node>("Cells");
    _marks = Add<Node>("Marks");
    _marks->order = 1;
    _target = Add<TargetFrame>();
    _target->order = 2;
    _target->SetActive(false);
    _hint = Add<HintMarker>();
    _hint->order = 3;
    _hint->SetActive(false);
    _hintSparks = Add<Particles>();
    _hintSparks->order = 4;
    _line = Add<WinningLineView>();
    _line->order = 5;
    _line->SetActive(false);

    onPointerDown = [this](const PointerEvent& e) {
        if (onHeld) onHeld(CellAtCanvas(e.position));
    };
    onDrag = [this](const PointerEvent& e) {
        if (onHeld) onHeld(CellAtCanvas(e.position));
    };
    onPointerUp = [this](const PointerEvent& e) {
        if (onReleased) onReleased(CellAtCanvas(e.position));
    };
    SetLayout(BoardLayout::For(TypeBoard::Line_3));
}

void BoardView::SetLayout(const BoardLayout& layout) {
    _layout = layout;
    size = {CardSide(), CardSide()};
    if (_builtSide != _layout.cellsPerSide) BuildCells();
    const float hint = kHintBase * _layout.hintScale;
    _hint->size = {hint, hint};
    _target->size = {_layout.sizeCell - 8, _layout.sizeCell - 8};
}

void BoardView::BuildCells() {
    _cells->DestroyChildren();
    _builtSide = _layout.cellsPerSide;
    for (int y = 0; y < _builtSide; ++y)
        for (int x = 0; x < _builtSide; ++x) {
            auto* cell = _cells->Add<CellNode>(BoardCell(x, y));
            cell->size = {_layout.sizeCell, _layout.sizeCell};
            cell->position = CellCentre(BoardCell(x, y));
        }
}

qb::Vec2 BoardView::CellCentre(const BoardCell& cell) const {
    const Vec2 c = _layout.CellCentre(cell);
    return {c.x, -c.y};  // row 0 is drawn lowest
}

std::optional<BoardCell> BoardView::CellAtCanvas(qb::Vec2 canvas) const {
    const qb::Vec2 local = WorldToLocal(canvas);
    const float fx = local.x + _layout.boardSize / 2;
    const float fy = _layout.boardSize / 2 - local.y;
    if (fx < 0 || fy < 0 || fx >= _layout.boardSize || fy >= _layout.boardSize) return std::nullopt;
    BoardCell cell(static_cast<int>(fx / _layout.sizeCell), static_cast<int>(fy / _layout.sizeCell));
    if (cell.x >= _layout.cellsPerSide || cell.y >= _layout.cellsPerSide) return std::nullopt;
    return cell;
}

MarkNode* BoardView::MarkAt(const BoardCell& cell) const {
    auto it = _placed.find(cell);
    return it == _placed.end() ? nullptr : it->second;
}

// The last inactive mark is reused before a new one is made.
MarkNode* BoardView::FreeMark(TurnPlay symbol) {
    for (auto it = _pool.rbegin(); it != _pool.rend(); ++it)
        if (!(*it)->activeSelf() && (*it)->symbol == symbol) return *it;
    for (auto it = _pool.rbegin(); it != _pool.rend(); ++it)
        if (!(*it)->activeSelf()) return *it;
    auto* mark = _marks->Add<MarkNode>();
    _pool.push_back(mark);
    return mark;
}

void BoardView::PlaceMark(const BoardCell& cell, TurnPlay symbol, bool animated) {
    if (MarkNode* old = MarkAt(cell)) old->Hide();
    MarkNode* mark = FreeMark(symbol);
    mark->Show(symbol, CellCentre(cell), _layout.markSide, animated);
    _placed[cell] = mark;
    _hint->SetActive(false);
    _target->SetActive(false);
}

void BoardView::PlaceBlocked(const BoardCell& cell) {
    if (MarkNode* old = MarkAt(cell)) old->Hide();
    MarkNode* mark = FreeMark(TurnPlay::X);
    mark->Show(TurnPlay::X, CellCentre(cell), _layout.markSide, false);
    mark->blocked = true;
    _placed[cell] = mark;
}

void BoardView::HideMarks(const std::vector<BoardCell>& cells) {
    for (const BoardCell& cell : cells) {
        if (MarkNode* mark = MarkAt(cell)) mark->Hide();
        _placed.erase(cell);
    }
}

void BoardView::HideAllMarks() {
    for (MarkNode* mark : _pool) mark->Hide();
    _placed.clear();
    _hint->SetActive(false);
}

void BoardView::PlayHintEffect(const BoardCell& cell) {
    const qb::Vec2 at = CellCentre(cell);
    _hint->position = at;
    _hint->SetActive(true);
    _hintSparks->Emit(at, 18, TicTacToeArt::kHint, 6, 14, 420);
}

void BoardView::Sync(const std::map<BoardCell, TurnPlay>& marks, std::optional<BoardCell> hint,
                     std::optional<BoardCell> target) {
    for (const auto& child : _cells->children()) {
        auto* cell = static_cast<CellNode*>(child.get());
        auto it = marks.find(cell->cell);
        cell->mark = it == marks.end() ? std::string() : it->second == TurnPlay::X ? "X" : "O";
    }
    if (!hint) _hint->SetActive(false);
    _target->SetActive(target.has_value());
    if (target) _target->position = CellCentre(*target);
}

void BoardView::StartLine(const WinningLine& line, float now) {
    _line->Start(line, now, _layout.particleMin, _layout.particleMax);
    // The marks of the line pulse one after another while it fills.
    for (size_t i = 0; i < line.cells.size(); ++i)
        if (MarkNode* mark = MarkAt(line.cells[i]))
            mark->Pulse(line.pulseInterval * static_cast<float>(i), line.pulseTime, kPulsePeak);
}

void BoardView::ResetLine() {
    _line->Reset();
}

void BoardView::Tick(float now) {
    _line->Tick(now);
}

void BoardView::Draw(Renderer& r) {
    const Rect card = LocalRect();
    r.DrawShadow(card, style::kRadiusLarge, style::kShadowBlur, style::kShadow * tint);
    // Dimmed in the dark theme, not darkened: the marks keep their contrast on it.
    r.FillRoundedRect(card, style::kRadiusLarge,
                      style::Themed(TicTacToeArt::kBoardCard, TicTacToeArt::kBoardCardDark) * tint);
    const float half = _layout.boardSize / 2;
    const GridLines& grid = _layout.grid;
    const qb::Color line = TicTacToeArt::kGridLine * tint;
    for (int i = 1; i <= grid.rowLines; ++i) {
        const float at = -half + _layout.sizeCell * static_cast<float>(i);
        r.DrawLine({-grid.length / 2, at}, {grid.length / 2, at}, grid.lineWidth, line);
    }
    for (int i = 1; i <= grid.columnLines; ++i) {
        const float at = -half + _layout.sizeCell * static_cast<float>(i);
        r.DrawLine({at, -grid.length / 2}, {at, grid.length / 2}, grid.lineWidth, line);
    }
}

}  // namespace qb::tictactoe
