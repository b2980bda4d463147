#include "shell/dialogs/DialogFloatingText.h"

#include <algorithm>

#include "platform/device/Application.h"
#include "platform/routines/Tween.h"
#include "platform/scene/EventSystem.h"
#include "shell/style/Style.h"

namespace qb {

namespace {
constexpr Color kPill = Color(0.12f, 0.16f, 0.22f, 0.94f);  // white text well above 4.5:1
constexpr float kPadX = 56, kPadY = 30, kMinWidth = 320, kSideMargin = 60;
}  // namespace

DialogFloatingText::DialogFloatingText() : BaseDialog(DialogIndex::DialogFloatingText) {
    _canvasGroup = this;
    _rectTxt = Add<Panel>("Message", kPill, 44);
    _rectTxt->size = {600, 110};
    _rectTxt->position = _defaultAnchor;
    _txt_MessageShow = _rectTxt->Add<Label>("TxtMessage", "", style::kFontBody, style::kTextOnAccent, true);
    _txt_MessageShow->SetStretch({kPadX, kPadY / 2, kPadX, kPadY / 2});
    _txt_MessageShow->style.wrap = true;
}

void DialogFloatingText::Layout() {
    // The pill hugs its text, up to the canvas width less a margin on each side.
    const float maxWidth = std::max(kMinWidth, size.x - 2 * kSideMargin);
    Vec2 text{_txt_MessageShow->text.size() * style::kFontBody * 0.55f, style::kFontBody * 1.2f};
    if (Application* app = Application::Current(); app && app->Ok())
        text = app->renderer().MeasureText(_txt_MessageShow->text, _txt_MessageShow->style,
                                           maxWidth - 2 * kPadX);
    _rectTxt->size = {std::clamp(text.x + 2 * kPadX, kMinWidth, maxWidth),
                      std::max(110.0f, text.y + 2 * kPadY)};
}

void DialogFloatingText::OnSetup(const std::string& message) {
    Run(message, _timeAnim, true);
}

void DialogFloatingText::OnSetup(const std::string& message, float timeShow, bool isFly) {
    Run(message, timeShow, isFly);
}

std::pair<Vec2, Vec2> DialogFloatingText::Path() const {
    // A message floats where the player's finger is not: after a press in its own band low on the screen
    // (undo, hint, the number pad) it floats up from the same height in the upper half instead.
    const EventSystem* events = EventSystem::Current();
    if (!events) return {_defaultAnchor, _finishAnchor};
    const Vec2 pressed = WorldToLocal(events->LastPointerPosition());
    const float band = _rectTxt->size.y;
    const float low = std::min(_defaultAnchor.y, _finishAnchor.y) - band;
    const float high = std::max(_defaultAnchor.y, _finishAnchor.y) + band;
    if (pressed.y < low || pressed.y > high) return {_defaultAnchor, _finishAnchor};
    return {{_defaultAnchor.x, -_finishAnchor.y}, {_finishAnchor.x, -_defaultAnchor.y}};
}

void DialogFloatingText::Run(const std::string& message, float moveTime, bool move) {
    Tweens::Kill(_rectTxt);
    Tweens::Kill(_canvasGroup);
    const auto [from, to] = Path();
    _rectTxt->position = from;
    _txt_MessageShow->SetText(message);
    SetActive(true);
    _canvasGroup->opacity = 1;
    // Unscaled: a message shown while a game is paused still goes away.
    if (move) {
        Tweens::Float(0, 1, moveTime,
                      // Under reduced motion the message stays where it appears and only fades.
                      [this, from = from, to = to](float t) {
                          if (!Tweens::ReduceMotion()) _rectTxt->position = Vec2::Lerp(from, to, t);
                      })
            .SetUnscaled()
            .SetTarget(_rectTxt)
            .OnComplete([this] {
                Tweens::Kill(_canvasGroup);  // a fade still running must not undo the reset below
                SetActive(false);
                _canvasGroup->opacity = 1;
                _rectTxt->position = _defaultAnchor;
            });
    }
    Tweens::Float(1, 0, _timeAnim, [this](float v) { _canvasGroup->opacity = v; })
        .SetUnscaled()
        .SetEase(Ease::InQuad)
        .SetTarget(_canvasGroup);
}

void DialogFloatingText::OnDisable() {
    _canvasGroup->opacity = 1;
}

}  // namespace qb
