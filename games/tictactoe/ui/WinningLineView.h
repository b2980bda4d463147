#pragma once
// The winning line on the board: it fills from the outer edge of the first cell to the outer edge of the
// last over the line's duration, with sparks in the mover's colour travelling at its head.
#include <optional>

#include "games/tictactoe/WinningLine.h"
#include "platform/scene/Node.h"

namespace qb::tictactoe {

class Particles;

class WinningLineView : public Node {
  public:
    WinningLineView();
    const char* TypeName() const override { return "WinningLine"; }

    // `now` is the play flow's clock; the fill follows it, so a paused game holds the line where it is.
    using Node::Start;
    void Start(const WinningLine& line, float now, int particleMin, int particleMax);
    void Reset();
    void Tick(float now);
    float Fill() const { return _fill; }

    void Draw(Renderer& r) override;

  private:
    qb::Vec2 At(float t) const;

    std::optional<WinningLine> _line;
    float _startedAt = 0;
    float _fill = 0;
    float _particleMin = 5;
    float _particleMax = 10;
    Particles* _particles = nullptr;
};

}  // namespace qb::tictactoe
