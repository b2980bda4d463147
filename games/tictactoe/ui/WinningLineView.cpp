#include "games/tictactoe/ui/WinningLineView.h"

#include <algorithm>

#include "games/tictactoe/ui/Particles.h"
#include "games/tictactoe/ui/TicTacToeArt.h"
#include "platform/render/Renderer.h"

namespace qb::tictactoe {
namespace {
// Spark radii are the effect's size range scaled to board units.
constexpr float kSparkScale = 2.2f;
constexpr int kSparksPerFrame = 3;
}  // namespace

WinningLineView::WinningLineView() : Node("WinningLine") {
    _particles = Add<Particles>();
    _particles->order = 1;
}

void WinningLineView::Start(const WinningLine& line, float now, int particleMin, int particleMax) {
    _line = line;
    _startedAt = now;
    _fill = 0;
    _particleMin = static_cast<float>(particleMin);
    _particleMax = static_cast<float>(std::max(particleMin, particleMax));
    _particles->Clear();
    SetActive(true);
}

void WinningLineView::Reset() {
    _line.reset();
    _fill = 0;
    _particles->Clear();
    SetActive(false);
}

// Board coordinates have y up; the canvas has y down.
qb::Vec2 WinningLineView::At(float t) const {
    const qb::Vec2 a{_line->start.x, -_line->start.y};
    const qb::Vec2 b{_line->end.x, -_line->end.y};
    return qb::Vec2::Lerp(a, b, t);
}

void WinningLineView::Tick(float now) {
    if (!_line) return;
    const float before = _fill;
    _fill = _line->duration > 0 ? std::clamp((now - _startedAt) / _line->duration, 0.0f, 1.0f) : 1.0f;
    if (_fill > before || (_fill < 1 && now > _startedAt)) {
        const qb::Color c = TicTacToeArt::MarkColor(_line->mover);
        _particles->Emit(At(_fill), kSparksPerFrame, c, _particleMin * kSparkScale,
                         _particleMax * kSparkScale, 260);
    }
}

void WinningLineView::Draw(Renderer& r) {
    if (!_line || _fill <= 0) return;
    const qb::Vec2 a = At(0);
    const qb::Vec2 b = At(_fill);
    const qb::Color c = TicTacToeArt::MarkColor(_line->mover);
    // A white rim keeps the line readable where it crosses marks of its own colour.
    r.DrawLine(a, b, _line->width + 12, qb::Color(1, 1, 1, 0.9f) * tint);
    r.DrawLine(a, b, _line->width, c * tint);
}

}  // namespace qb::tictactoe
