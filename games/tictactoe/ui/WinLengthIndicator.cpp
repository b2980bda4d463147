#include "games/tictactoe/ui/WinLengthIndicator.h"

#include <string>

#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {
constexpr float kRadius = 14;
constexpr float kStep = 40;
constexpr float kLabelWidth = 200;
}  // namespace

WinLengthIndicator::WinLengthIndicator() : Node("WinLength") {
    _label = style::AddLabel(*this, "TxtWinLength", "", style::kFontSmall, style::kTextSecondary,
                             {kLabelWidth, kHeight}, {}, true);
    _label->style.align = TextAlign::Left;
    SetCount(3);
}

void WinLengthIndicator::SetCount(int circles) {
    _count = circles;
    _label->SetText(std::to_string(circles) + " in a row");
}

float WinLengthIndicator::CirclesWidth() const {
    return kStep * static_cast<float>(_count - 1) + 2 * kRadius;
}

void WinLengthIndicator::Layout() {
    const float total = CirclesWidth() + 24 + kLabelWidth;
    _label->position = {-total / 2 + CirclesWidth() + 24 + kLabelWidth / 2, 0};
}

void WinLengthIndicator::Draw(Renderer& r) {
    const float total = CirclesWidth() + 24 + kLabelWidth;
    float x = -total / 2 + kRadius;
    for (int i = 0; i < _count; ++i, x += kStep) r.FillCircle({x, 0}, kRadius, style::kAccent * tint);
}

}  // namespace qb::tictactoe
