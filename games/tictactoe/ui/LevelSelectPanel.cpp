#include "games/tictactoe/ui/LevelSelectPanel.h"

#include <algorithm>
#include <string>

#include "games/tictactoe/CampaignProgress.h"
#include "games/tictactoe/ui/LevelButton.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Tween.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {

constexpr float kBottomAir = 60;       // under level 1
constexpr float kBannerReserve = 170;  // the banner strip at the bottom
constexpr const char* kUnavailableText = "This level cannot be played right now.";

// Dots joining each button to the next, drawn under the buttons.
class PathDots : public Node {
  public:
    PathDots() : Node("Path") {}
    void Draw(Renderer& r) override {
        for (size_t i = 1; i < points.size(); ++i) {
            const qb::Vec2 a = points[i - 1], b = points[i];
            const qb::Vec2 d = b - a;
            const int dots = std::max(2, static_cast<int>(d.Length() / 46));
            for (int k = 1; k < dots; ++k)
                r.FillCircle(a + d * (static_cast<float>(k) / static_cast<float>(dots)), 9,
                             style::kDivider * tint);
        }
    }
    std::vector<qb::Vec2> points;
};

}  // namespace

LevelSelectPanel::LevelSelectPanel(const CampaignCatalogue& catalogue)
    : Node("LevelMode"), _catalogue(catalogue) {
    SetStretch();
    _background = Add<FullScreenPanel>("Background", style::kBackground);
    _background->gradientBottom = style::kBackgroundBottom;
    _scroll = Add<ScrollView>("Levels");
    _path = _scroll->content()->Add<PathDots>();
    _path->anchor = {0.5f, 0};
    _progress = style::AddLabel(*this, "TxtProgress", "", style::kFontBody, style::kTextSecondary, {900, 70});
    SetActive(false);
}

void LevelSelectPanel::Open() {
    Rebuild();
    _open = true;
    SetActive(true);
    _scrollPending = true;
    opacity = 0;
    FadeTo(1, nullptr);
}

void LevelSelectPanel::Close() {
    if (!_open) return;
    _open = false;
    FadeTo(0, [this] {
        SetActive(false);
        if (onClosed) onClosed();
    });
}

void LevelSelectPanel::FadeTo(float target, std::function<void()> done) {
    Tweens::Kill(this);
    // No input while fading; it passes through again once the screen is gone.
    _background->interactive = true;
    auto ref = Tweens::Float(opacity, target, LevelSelectModel::kFadeTime, [this](float a) {
                   opacity = a;
               }).SetTarget(this);
    if (done) ref.OnComplete(std::move(done));
}

float LevelSelectPanel::ButtonY(size_t index) const {
    // The model's path rises from the bottom; the canvas grows downwards.
    const LevelButtonData& data = _model.Buttons()[index];
    return _scroll->contentHeight - kBottomAir - data.y;
}

void LevelSelectPanel::Rebuild() {
    _model.Build(_catalogue);
    const auto& data = _model.Buttons();
    Node* content = _scroll->content();
    while (_buttons.size() < data.size()) {
        auto* button = content->Add<LevelButton>(0);
        button->order = 1;
        _buttons.push_back(button);
    }
    for (size_t i = data.size(); i < _buttons.size(); ++i) _buttons[i]->SetActive(false);
    _scroll->contentHeight = _model.ContainerHeight() + kBottomAir + 80;
    Refresh();
}

void LevelSelectPanel::Refresh() {
    const auto& data = _model.Buttons();
    auto* path = static_cast<PathDots*>(_path);
    path->points.clear();
    for (size_t i = 0; i < data.size(); ++i) {
        LevelButton* button = _buttons[i];
        button->SetName("Level_" + std::to_string(data[i].Level));
        button->SetActive(true);
        button->Apply(data[i]);
        button->anchor = {0.5f, 0};
        button->position = {data[i].x, ButtonY(i)};
        const int level = data[i].Level;
        button->SetAction([this, level] { OnPress(level); });
        path->points.push_back(button->position);
    }
    const int progress = CampaignProgress::Read(1);
    const int total = static_cast<int>(data.size());
    _progress->SetText(progress > total ? "All " + std::to_string(total) + " levels complete"
                                        : "Level " + std::to_string(std::max(1, progress)) + " of " +
                                              std::to_string(total));
}

void LevelSelectPanel::OnPress(int level) {
    if (!_open) return;
    const LevelPress press = _model.OnPress(level);
    switch (press.kind) {
        case LevelPress::Kind::Locked:
            if (onRefused) onRefused(press.floatingText, press.floatingTime);
            return;
        case LevelPress::Kind::Unavailable:
            if (onRefused) onRefused(kUnavailableText, LevelSelectModel::kLockedTextTime);
            return;
        case LevelPress::Kind::Play:
            Close();
            if (onPlayLevel) onPlayLevel(level);
            return;
    }
}

void LevelSelectPanel::OnCompleteLevelCampaign(int progress) {
    _model.OnCompleteLevelCampaign(progress);
    if (!_buttons.empty()) Refresh();
}

void LevelSelectPanel::Layout() {
    _progress->anchor = {0.5f, 0};
    _progress->position = {0, _safeTop + kTopBar + kHeader / 2 - 20};
    const float top = _safeTop + kTopBar + kHeader;
    _scroll->anchor = {0.5f, 0};
    _scroll->pivot = {0.5f, 0};
    _scroll->size = {std::min(size.x, 1080.0f), std::max(300.0f, size.y - top - kBannerReserve)};
    _scroll->position = {0, top};
    _scroll->content()->size = {_scroll->size.x, _scroll->contentHeight};
    if (_scrollPending && _scroll->size.y > 0 && !_buttons.empty()) {
        _scrollPending = false;
        // Open on the level to play now.
        const int progress = CampaignProgress::Read(1);
        const auto& data = _model.Buttons();
        size_t at = 0;
        for (size_t i = 0; i < data.size(); ++i)
            if (data[i].Level <= progress) at = i;
        _scroll->SetScrollY(ButtonY(at) - _scroll->size.y / 2);
    }
}

}  // namespace qb::tictactoe
