#include "shell/dialogs/DialogRevive.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/routines/Tween.h"
#include "shell/boot/ShellServices.h"
#include "shell/style/Style.h"

namespace qb {

namespace {
constexpr Vec2 kCardSize{820, 1000};
constexpr Vec2 kButtonSize{560, style::kControlHeight};
constexpr float kPi = 3.14159265f;
constexpr float kPunchStrength = 1;
constexpr int kPunchVibrations = 10;

// A "watch a video" mark on the Revive button: a play triangle in a light disc.
class VideoGlyph : public Node {
  public:
    VideoGlyph() : Node("AdIcon") {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        const float s = std::min(size.x, size.y) / 2;
        r.FillCircle({0, 0}, s, style::kTextOnAccent * tint);
        Vec2 tri[3] = {{-s * 0.3f, -s * 0.45f}, {s * 0.5f, 0}, {-s * 0.3f, s * 0.45f}};
        r.FillPolygon(tri, style::kPositive * tint);
    }
};
}  // namespace

DialogRevive::DialogRevive() : BaseDialog(DialogIndex::DialogRevive) {
    Panel* panel = BuildCard(kCardSize);
    const float top = -kCardSize.y / 2;
    AddTitle(*panel, "REVIVE?", top + 140);
    style::AddLabel(*panel, "Subtitle", "Watch a short video to keep playing", style::kFontBody,
                    style::kTextSecondary, {700, 70}, {0, top + 240});

    _countCircle = panel->Add<Panel>("CountCircle", style::kAccent, 130);
    _countCircle->size = {260, 260};
    _countCircle->position = {0, top + 450};
    _countCircle->shadowColor = style::kShadow;
    _countCircle->shadowBlur = 20;
    _countCircle->shadowOffset = {0, 8};
    _txtCount = style::AddLabel(*_countCircle, "TxtCount", std::to_string(NumberRevive), 150,
                                style::kTextOnAccent, {220, 200}, {}, true);

    _btnRevive = AddDialogButton(*panel, "BtnRevive", "Revive", style::ButtonKind::Positive, kButtonSize,
                                 {0, top + 700});
    auto* adIcon = _btnRevive->Add<VideoGlyph>();
    adIcon->size = {76, 76};
    adIcon->position = {-200, 0};
    _btnCancel = AddDialogButton(*panel, "BtnCancel", "No thanks", style::ButtonKind::Secondary, kButtonSize,
                                 {0, top + 870});

    _btnRevive->AddListener([this] { OnClickRevive(); });
    _btnCancel->AddListener([this] { OnClickCancel(); });
    backButton = _btnCancel;  // only once the count has revealed it
}

void DialogRevive::OnSetup(const DialogParam* param) {
    const auto* revive = dynamic_cast<const DialogReviveParam*>(param);
    _param = revive ? *revive : DialogReviveParam{};
    _answered = std::make_shared<bool>(false);
    StopCountdown();
    numberCount = NumberRevive;
    Tweens::Kill(_txtCount);
    _txtCount->scale = {1, 1};
    ShowCount();
    isUpdate = true;
    Tweens::Kill(_btnCancel);
    _btnCancel->opacity = 0;
    _btnCancel->interactable = false;
}

void DialogRevive::OnShowComplete() {
    if (isUpdate) _countdown = StartRoutine(Countdown());
}

void DialogRevive::OnHideComplete() {
    // Hidden or replaced by another dialog: this showing is over, its countdown too. (A re-show has already
    // opened its next showing when its hide completes.)
    if (IsShowingOpen()) return;
    isUpdate = false;
    StopCountdown();
}

void DialogRevive::ShowCount() {
    _txtCount->SetText(std::to_string(static_cast<int>(numberCount)));
}

void DialogRevive::PunchCount() {
    Tweens::Kill(_txtCount);
    if (Tweens::ReduceMotion()) return;  // the number changes without a shake
    Tweens::Float(0, 1, _timeAnim,
                  [this](float t) {
                      // Punch: a decaying shake around the resting scale, never below zero.
                      float s = 1 + kPunchStrength * (1 - t) * std::sin(t * kPunchVibrations * kPi);
                      _txtCount->scale = {s, s};
                  })
        .SetEase(Ease::Linear)
        .SetTarget(_txtCount)
        .OnComplete([this] {
            _txtCount->scale = {1, 1};
        });
}

void DialogRevive::RevealCancel() {
    if (_btnCancel->interactable || Tweens::IsTweening(_btnCancel)) return;
    Tweens::Float(_btnCancel->opacity, 1, _timeAnim, [this](float v) { _btnCancel->opacity = v; })
        .SetTarget(_btnCancel)
        .OnComplete([this] { _btnCancel->interactable = true; });
}

Routine DialogRevive::Countdown() {
    for (int i = 0; i < NumberRevive; ++i) {
        numberCount -= 1;
        ShowCount();
        PunchCount();
        if (numberCount == 2) RevealCancel();
        co_await WaitSeconds{1};
    }
    co_await NextFrame{};
    if (isUpdate) {
        isUpdate = false;
        Cancel();
    }
}

void DialogRevive::StopCountdown() {
    _countdown.Reset();
}

void DialogRevive::Cancel() {
    if (*_answered) return HideSelf();
    *_answered = true;
    HideSelf([cancel = _param._callbackCancel] {
        if (cancel) cancel();
    });
}

void DialogRevive::OnClickRevive() {
    if (!TryAnswer()) return;
    isUpdate = false;
    StopCountdown();
    // If the player closes the ad early nothing calls back: the Cancel button must be there to leave by.
    RevealCancel();
    std::weak_ptr<char> alive = _alive;
    const std::uint64_t showing = Showing();
    ShellServices::Ads().ShowRewarded(
        [this, alive, showing, answered = _answered, done = _param._callbackDone] {
            if (alive.expired() || *answered) return;
            *answered = true;
            if (showing != Showing()) {
                if (done) done();  // replaced meanwhile: the reward still counts
                return;
            }
            HideSelf([done] {
                if (done) done();
            });
        },
        [alive, answered = _answered, cancel = _param._callbackCancel] {
            if (alive.expired() || *answered) return;
            // No ad: the game hears the cancel now and the dialog stays open, its countdown stopped.
            *answered = true;
            if (cancel) cancel();
        });
}

void DialogRevive::OnClickCancel() {
    // Not the once-per-showing answer rule: Cancel must still work after Revive found no ad.
    if (!_btnCancel->interactable || !IsShowingOpen()) return;
    isUpdate = false;
    StopCountdown();
    Cancel();
}

}  // namespace qb
