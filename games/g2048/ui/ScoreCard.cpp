#include "games/g2048/ui/ScoreCard.h"

#include "shell/style/Style.h"

namespace qb::g2048 {
namespace {
constexpr float kCaptionHeight = 56;
}  // namespace

ScoreCard::ScoreCard(std::string name, const std::string& caption, const std::string& valueName)
    : Panel(std::move(name), style::kSurface, style::kRadius) {
    shadowColor = style::kShadow;
    shadowBlur = style::kShadowBlur;
    shadowOffset = {0, 8};
    _caption =
        style::AddLabel(*this, "Caption", caption, style::kFontSmall, style::kTextSecondary, {}, {}, true);
    _value = style::AddLabel(*this, valueName, "0", 80, style::kTextPrimary, {}, {}, true);
}

void ScoreCard::SetValue(int value) {
    if (value == _shown) return;
    _shown = value;
    _value->SetText(std::to_string(value));
}

void ScoreCard::Layout() {
    const float inner = size.x - 2 * style::kSpacingSmall;
    _caption->size = {inner, kCaptionHeight};
    _caption->position = {0, -size.y / 2 + 18 + kCaptionHeight / 2};
    const float valueHeight = size.y - kCaptionHeight - 36;
    _value->size = {inner, valueHeight};
    _value->position = {0, size.y / 2 - 14 - valueHeight / 2};
}

}  // namespace qb::g2048
