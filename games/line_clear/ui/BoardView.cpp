#include "games/line_clear/ui/BoardView.h"

#include <algorithm>
#include <cmath>

#include "games/line_clear/ui/BlockArt.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Tween.h"
#include "shell/style/Style.h"

namespace qb::line_clear {
namespace {
constexpr float kPadShare = 0.22f;  // the frame around the cells, of a pitch

const char* PraiseText(Praise praise) {
    switch (praise) {
        case Praise::Good:
            return "Good!";
        case Praise::Excellent:
            return "Excellent!";
        case Praise::Perfect:
            return "Perfect!";
        case Praise::None:
            break;
    }
    return "";
}

Color PraiseColor(const std::string& text) {
    if (text == "Perfect!") return Color::Hex(0xFF4D8D);
    if (text == "Excellent!") return Color::Hex(0x9B5DE5);
    return Color::Hex(0x22A8F0);
}

// A word over the board while the praise is up; the board draws it.
class PraiseTag : public Node {
  public:
    PraiseTag() : Node("Praise") {}
    std::string Text() const override { return text; }
    std::string text;
};

}  // namespace

BoardView::BoardView(const LineClearGame& game) : Node("Board"), _game(game) {
    _praise = Add<PraiseTag>();
    _praise->SetActive(false);
}

std::string BoardView::Text() const {
    const Grid& grid = _game.grid();
    std::string text;
    for (int r = 0; r < grid.numberRow(); ++r) {
        if (r > 0) text += '/';
        for (int c = 0; c < grid.numberCol(); ++c) text += grid.Occupied(r, c) ? '1' : '0';
    }
    return text;
}

float BoardView::PitchFor(Vec2 area, int rows, int cols) {
    return std::max(1.0f, std::min(area.x / (static_cast<float>(cols) + 2 * kPadShare),
                                   area.y / (static_cast<float>(rows) + 2 * kPadShare)));
}

Vec2 BoardView::CellCenterIn(const Rect& board, int rows, int cols, int row, int col) {
    const float p = PitchFor({board.w, board.h}, rows, cols);
    const Vec2 c = board.Center();
    return {c.x + (static_cast<float>(col) + 0.5f - static_cast<float>(cols) / 2) * p,
            c.y + (static_cast<float>(row) + 0.5f - static_cast<float>(rows) / 2) * p};
}

float BoardView::Pitch() const {
    return PitchFor(size, _game.grid().numberRow(), _game.grid().numberCol());
}

Rect BoardView::InnerRect() const {
    const float p = Pitch();
    const float w = p * static_cast<float>(_game.grid().numberCol()),
                h = p * static_cast<float>(_game.grid().numberRow());
    const Rect local = LocalRect();
    return {local.x + (local.w - w) / 2, local.y + (local.h - h) / 2, w, h};
}

Rect BoardView::CellRect(int row, int col) const {
    const float p = Pitch(), side = p * (1 - BlockArt::kGapShare);
    const Rect inner = InnerRect();
    return {inner.x + static_cast<float>(col) * p + (p - side) / 2,
            inner.y + static_cast<float>(row) * p + (p - side) / 2, side, side};
}

std::optional<Cell> BoardView::CellAt(Vec2 local) const {
    const Rect inner = InnerRect();
    const float p = Pitch();
    const int col = static_cast<int>(std::floor((local.x - inner.x) / p));
    const int row = static_cast<int>(std::floor((local.y - inner.y) / p));
    if (!_game.grid().Inside(row, col)) return std::nullopt;
    return Cell{row, col};
}

void BoardView::SetDragged(const Offsets* blocks, Color color, Vec2 center) {
    if (!blocks) {
        _dragged.reset();
        return;
    }
    _dragged = Dragged{*blocks, color, center};
}

void BoardView::SetPreview(std::vector<Cell> cells, std::vector<Cell> completing, Color color) {
    _preview = std::move(cells);
    _completing = std::move(completing);
    _previewColor = color;
}

void BoardView::ClearPreview() {
    _preview.clear();
    _completing.clear();
}

void BoardView::ClearEffects() {
    _flying.clear();
    _clearing.clear();
    _flashLines.clear();
    _floating.clear();
    _praiseText.clear();
    _praise->SetActive(false);
    _dragged.reset();
    ClearPreview();
}

void BoardView::PlayMove(const MoveResult& move, const std::vector<Vec2>& heldCenters) {
    const Color color = BlockArt::ColorOf(static_cast<int>(move.type));
    _flying.clear();
    _flightTime = 0;
    float longest = 0;
    for (std::size_t i = 0; i < move.cells.size(); ++i) {
        const Cell cell = move.cells[i];
        const Vec2 to = CellCenter(cell.row, cell.col);
        const Vec2 from = i < heldCenters.size() ? heldCenters[i] : to;
        const float duration = std::min((to - from).Length() / kDropSpeed, kMaxDropSeconds);
        longest = std::max(longest, duration);
        _flying.push_back({cell, from, duration, color});
    }
    if (move.clear.lines == 0) return;

    _clearing.clear();
    for (const auto& [cell, type] : move.clearedBlocks) {
        const bool flying = std::find(move.cells.begin(), move.cells.end(), cell) != move.cells.end();
        _clearing.push_back({cell, BlockArt::ColorOf(type, cell.row, cell.col), flying});
    }
    _flashLines.clear();
    for (int c : move.clear.columns) _flashLines.emplace_back(false, c);
    for (int r : move.clear.rows) _flashLines.emplace_back(true, r);
    _clearDelay = longest;
    _clearTime = 0;

    // The bonus floats up from the middle of the placed blocks that were in the cleared lines.
    Vec2 sum;
    for (const Cell& cell : move.clear.newInLines) sum += CellCenter(cell.row, cell.col);
    const float n = static_cast<float>(std::max<std::size_t>(1, move.clear.newInLines.size()));
    // Kept over the board, so a bonus scored at an edge is read whole.
    const Rect inner = InnerRect();
    const float half = Pitch() * 1.8f;
    Vec2 at = sum / n;
    at.x = std::clamp(at.x, inner.x + half, inner.x + inner.w - half);
    at.y = std::max(at.y, inner.y + Pitch() * 1.8f);
    _floating = {{"+" + std::to_string(move.clear.bonus), at}};
    _floatTime = 0;
    if (move.praise != Praise::None) {
        _praiseText = PraiseText(move.praise);
        _praiseTime = 0;
        static_cast<PraiseTag*>(_praise)->text = _praiseText;
        _praise->SetActive(true);
    }
}

bool BoardView::IsFlying(int row, int col) const {
    for (const Flying& f : _flying)
        if (f.cell == Cell{row, col} && _flightTime < f.duration) return true;
    return false;
}

void BoardView::Update() {
    const float dt = Time::deltaTime();
    _helpPulse += dt;
    if (!_flying.empty()) {
        _flightTime += dt;
        bool done = true;
        for (const Flying& f : _flying) done = done && _flightTime >= f.duration;
        if (done && _clearing.empty()) _flying.clear();
    }
    if (!_clearing.empty()) {
        _clearTime += dt;
        if (_clearTime >= _clearDelay + kClearSeconds) {
            _clearing.clear();
            _flashLines.clear();
            _flying.clear();
        }
    }
    if (!_floating.empty()) {
        _floatTime += dt;
        if (_floatTime >= kFloatSeconds) _floating.clear();
    }
    if (!_praiseText.empty()) {
        _praiseTime += dt;
        if (_praiseTime >= kPraiseSeconds) {
            _praiseText.clear();
            _praise->SetActive(false);
        }
    }
}

void BoardView::Draw(Renderer& r) {
    const Rect inner = InnerRect();
    const float p = Pitch();
    const Rect frame{inner.x - p * kPadShare, inner.y - p * kPadShare, inner.w + 2 * p * kPadShare,
                     inner.h + 2 * p * kPadShare};
    r.DrawShadow({frame.x, frame.y + 14, frame.w, frame.h}, style::kRadius, style::kShadowBlur,
                 style::kShadow);
    r.FillRoundedRect(frame, style::kRadius, BlockArt::kBoard);
    r.StrokeRoundedRect(frame, style::kRadius, 4, BlockArt::kBoardEdge);

    const Grid& grid = _game.grid();
    for (int row = 0; row < grid.numberRow(); ++row)
        for (int col = 0; col < grid.numberCol(); ++col) {
            const Rect cell = CellRect(row, col);
            const int value = grid.At(row, col);
            if (value == Grid::kEmpty || IsFlying(row, col))
                r.FillRoundedRect(cell, cell.w * 0.16f, BlockArt::kEmptyCell);
            else
                BlockArt::DrawBlock(r, cell, BlockArt::ColorOf(value, row, col));
        }

    // A new game's first move, told once on the empty board.
    if (_game.moves() == 0 && !_game.resumed() && !_dragged && grid.FilledCount() == 0) {
        TextStyle hint;
        hint.size = p * 0.5f;
        hint.bold = true;
        r.DrawText("Drag a piece onto the board", hint, {inner.x, inner.y + inner.h * 0.42f, inner.w, p},
                   Color(1, 1, 1, 0.8f));
    }

    // The lines a drop would complete light up in the dragged piece's colour.
    for (const Cell& c : _completing)
        if (grid.Occupied(c.row, c.col)) BlockArt::DrawBlock(r, CellRect(c.row, c.col), _previewColor, 1);
    for (const Cell& c : _preview) BlockArt::DrawGhost(r, CellRect(c.row, c.col), _previewColor, 1);

    // The help ghost: the one place a last piece still fits.
    if (_preview.empty() && !_dragged && !Busy()) {
        if (const auto help = _game.Help()) {
            const NextViewer& view = _game.offers().listView[static_cast<std::size_t>(help->slot)];
            const float alpha = 0.55f + 0.35f * std::sin(_helpPulse * 4.0f);
            for (const Cell& c : grid.Targets(view.listBlock, help->anchor.row, help->anchor.col))
                BlockArt::DrawGhost(r, CellRect(c.row, c.col),
                                    BlockArt::ColorOf(static_cast<int>(view.myType)), alpha);
        }
    }
    DrawClearing(r);
}

void BoardView::DrawClearing(Renderer& r) const {
    if (_clearing.empty()) return;
    const float t = std::clamp((_clearTime - _clearDelay) / kClearSeconds, 0.0f, 1.0f);
    const Rect inner = InnerRect();
    const float p = Pitch();
    // A bright bar over each cleared line, fading as its blocks burst; none under reduced motion.
    if (_clearTime >= _clearDelay && !Tweens::ReduceMotion()) {
        const float flash = 1 - t;
        for (const auto& [isRow, index] : _flashLines) {
            const Rect bar = isRow ? Rect{inner.x, inner.y + static_cast<float>(index) * p, inner.w, p}
                                   : Rect{inner.x + static_cast<float>(index) * p, inner.y, p, inner.h};
            r.FillRoundedRect(bar, p * 0.2f, Color(1, 1, 1, 0.45f * flash));
        }
    }
    for (const Clearing& c : _clearing) {
        const Rect cell = CellRect(c.cell.row, c.cell.col);
        if (_clearTime < _clearDelay) {
            if (!c.wasFlying) BlockArt::DrawBlock(r, cell, c.color);
            continue;
        }
        // Each block shrinks and fades with a slight delay along its line, and throws four sparks.
        const float stagger = static_cast<float>((c.cell.row + c.cell.col) % 5) * 0.04f;
        const float k = std::clamp((t - stagger) / (1 - 0.2f), 0.0f, 1.0f);
        const float s = 1 - Evaluate(Ease::InBack, k) * 0.9f;
        const Vec2 center = cell.Center();
        const float side = cell.w * std::max(0.0f, s);
        if (k < 1)
            BlockArt::DrawBlock(r, {center.x - side / 2, center.y - side / 2, side, side}, c.color,
                                1 - k * 0.6f);
        if (k > 0 && k < 1) {
            const float d = p * 0.7f * k;
            for (const Vec2 dir : {Vec2(1, -1), Vec2(-1, -1), Vec2(1, 0.6f), Vec2(-1, 0.6f)})
                r.FillCircle(center + dir * d, p * 0.09f * (1 - k),
                             Color::Lerp(c.color, Color::White(), 0.5f).WithAlpha(1 - k));
        }
    }
}

void BoardView::DrawOver(Renderer& r) {
    const float p = Pitch();
    for (const Flying& f : _flying) {
        if (_flightTime >= f.duration) continue;
        const float t = f.duration <= 0 ? 1 : std::clamp(_flightTime / f.duration, 0.0f, 1.0f);
        const Vec2 c = Vec2::Lerp(f.from, CellCenter(f.cell.row, f.cell.col), Evaluate(Ease::InQuad, t));
        const float side = p * (1 - BlockArt::kGapShare);
        BlockArt::DrawBlock(r, {c.x - side / 2, c.y - side / 2, side, side}, f.color);
    }
    if (_dragged) BlockArt::DrawPiece(r, _dragged->blocks, _dragged->center, p, _dragged->color);

    for (const Floating& f : _floating) {
        const float t = std::clamp(_floatTime / kFloatSeconds, 0.0f, 1.0f);
        TextStyle text;
        text.size = p * 0.9f;
        text.bold = true;
        const Vec2 at = f.at - Vec2(0, p * 1.2f * Evaluate(Ease::OutQuad, t));
        const float alpha = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
        const Rect box{at.x - p * 3, at.y - p * 0.6f, p * 6, p * 1.2f};
        r.DrawText(f.text, text, {box.x + 4, box.y + 5, box.w, box.h}, Color(0, 0, 0, 0.35f * alpha));
        r.DrawText(f.text, text, box, Color::Hex(0xFFF3B0).WithAlpha(alpha));
    }
    DrawPraise(r);
}

void BoardView::DrawPraise(Renderer& r) const {
    if (_praiseText.empty()) return;
    const float t = std::clamp(_praiseTime / kPraiseSeconds, 0.0f, 1.0f);
    const float pop = Evaluate(Ease::OutBack, std::clamp(t / 0.25f, 0.0f, 1.0f));
    const float alpha = t < 0.75f ? 1 : 1 - (t - 0.75f) / 0.25f;
    const Rect inner = InnerRect();
    const Vec2 c = inner.Center() - Vec2(0, inner.h * 0.12f);
    const Color color = PraiseColor(_praiseText);
    const float w = inner.w * 0.78f * pop, h = inner.h * 0.2f * pop;
    if (w <= 1 || h <= 1) return;
    // A ribbon with a star burst behind it and the word in bold white.
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6 + t * 0.8f;
        const Vec2 tip = c + Vec2(std::cos(a), std::sin(a)) * (w * 0.62f);
        const Vec2 side1 = c + Vec2(std::cos(a + 0.09f), std::sin(a + 0.09f)) * (h * 0.4f);
        const Vec2 side2 = c + Vec2(std::cos(a - 0.09f), std::sin(a - 0.09f)) * (h * 0.4f);
        const Vec2 ray[3] = {side1, tip, side2};
        r.FillPolygon(ray, Color(1, 0.95f, 0.6f, 0.35f * alpha));
    }
    const Rect ribbon{c.x - w / 2, c.y - h / 2, w, h};
    r.DrawShadow({ribbon.x, ribbon.y + 10, ribbon.w, ribbon.h}, h / 2, 24, Color(0, 0, 0, 0.3f * alpha));
    r.FillRoundedRect(ribbon, h / 2, color.WithAlpha(alpha));
    r.StrokeRoundedRect(ribbon, h / 2, 6, Color(1, 1, 1, 0.9f * alpha));
    TextStyle text;
    text.size = h * 0.62f;
    text.bold = true;
    r.DrawText(_praiseText, text, {ribbon.x + 4, ribbon.y + 6, ribbon.w, ribbon.h},
               Color(0, 0, 0, 0.3f * alpha));
    r.DrawText(_praiseText, text, ribbon, Color(1, 1, 1, alpha));
}

}  // namespace qb::line_clear
