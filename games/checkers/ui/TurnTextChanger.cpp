#include "games/checkers/ui/TurnTextChanger.h"

#include <algorithm>
#include <string_view>

#include "games/checkers/TurnHandler.h"
#include "platform/core/Time.h"
#include "shell/style/Style.h"

namespace qb::checkers {

namespace {
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideDistance = 40;
}  // namespace

TurnTextChanger::TurnTextChanger() : Label("TurnBanner", "", style::kFontHeading, style::kHeading, true) {}

void TurnTextChanger::ChangeTurnText(PawnColor color, bool) {
    SetText(TurnHandler::TurnText(color));
}

void TurnTextChanger::SetTrigger(const char* trigger) {
    if (std::string_view(trigger) == "NextTurn") _age = 0;
}

void TurnTextChanger::ShowResult(const std::string& result) {
    SetText(result);
    _age = 0;
}

void TurnTextChanger::Update() {
    if (_age < 0) return;
    _age += Time::deltaTime();
    const float t = std::min(1.0f, _age / kSlideSeconds);
    const float ease = 1 - (1 - t) * (1 - t);
    opacity = ease;
    scale = {0.9f + 0.1f * ease, 0.9f + 0.1f * ease};
    position.y = -kSlideDistance * (1 - ease);
    if (t >= 1) _age = -1;
}

}  // namespace qb::checkers
