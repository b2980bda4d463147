#include "games/block_fit/ui/LevelListScreen.h"

#include <algorithm>
#include <vector>

#include "platform/render/Renderer.h"
#include "shell/frame/TopBarLayout.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::block_fit {

namespace {

enum class LevelState { Locked, Open, InProgress, Next, Done };

// The number, and a tick, a dot or a padlock under it.
class LevelMark : public Node {
  public:
    LevelMark() : Node("Mark") {}
    const char* TypeName() const override { return "Icon"; }
    LevelState state = LevelState::Open;
    void Draw(Renderer& r) override {
        const float s = std::min(size.x, size.y);
        const Color ink =
            state == LevelState::Locked || state == LevelState::Open || state == LevelState::InProgress
                ? style::kTextSecondary
                : style::kTextOnAccent;
        switch (state) {
            case LevelState::Done:
                r.DrawLine({-s * 0.3f, 0}, {-s * 0.08f, s * 0.22f}, s * 0.14f, ink);
                r.DrawLine({-s * 0.08f, s * 0.22f}, {s * 0.32f, -s * 0.2f}, s * 0.14f, ink);
                break;
            case LevelState::Locked:
                r.StrokeCircle({0, -s * 0.1f}, s * 0.2f, s * 0.08f, ink);
                r.FillRoundedRect({-s * 0.3f, -s * 0.05f, s * 0.6f, s * 0.42f}, s * 0.06f, ink);
                break;
            case LevelState::Next:
                r.FillPolygon(
                    std::vector<Vec2>{{-s * 0.16f, -s * 0.22f}, {s * 0.24f, 0}, {-s * 0.16f, s * 0.22f}},
                    ink);
                break;
            case LevelState::InProgress:
                r.FillCircle({0, 0}, s * 0.16f, style::kWarning);
                break;
            default:
                break;
        }
    }
};
}  // namespace

LevelListScreen::LevelListScreen(GameManager& game) : Node("LevelList"), _game(game) {
    SetStretch();
    _progress = style::AddLabel(*this, "TxtProgress", "", style::kFontBody, style::kTextSecondary, {});
    _progress->anchor = {0.5f, 0};
    _scroll = Add<ScrollView>("Levels");
    _scroll->anchor = {0, 0};
    _scroll->pivot = {0, 0};
}

void LevelListScreen::ShowPack(const PackInfo& pack) {
    _pack = &pack;
    const int count = static_cast<int>(pack.levels().size());
    while (static_cast<int>(_buttons.size()) < count) {
        auto* button = _scroll->content()->Add<Button>("", style::kSurface, style::kRadius);
        button->anchor = {0, 0};
        button->shadowColor = style::kShadow;
        button->shadowBlur = 18;
        button->SetLabel("", style::kFontHeading, style::kTextPrimary);
        button->label()->SetStretch({0, 0, 0, 44});
        auto* mark = button->Add<LevelMark>();
        mark->anchor = {0.5f, 1};
        mark->position = {0, -34};
        mark->size = {60, 60};
        const int index = static_cast<int>(_buttons.size());
        button->AddListener([this, index] {
            SoundMgr::PlayClick();
            if (!_pack) return;
            if (_game.IsLevelLocked(*_pack, index)) {
                if (onLocked) onLocked();
                return;
            }
            if (onLevel) onLevel(*_pack, index);
        });
        _buttons.push_back(button);
    }
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) _buttons[i]->SetActive(i < count);
    _scroll->SetScrollY(0);
    Refresh();
}

void LevelListScreen::Refresh() {
    if (!_pack) return;
    const int count = static_cast<int>(_pack->levels().size());
    const int done = _game.GetNumCompletedLevels(*_pack);
    _progress->SetText(std::to_string(done) + " of " + std::to_string(count) + " levels done");
    for (int i = 0; i < count; ++i) {
        Button* button = _buttons[i];
        button->SetName("Level_" + std::to_string(i + 1));
        button->label()->SetText(std::to_string(i + 1));
        LevelState state = LevelState::Open;
        if (_game.IsLevelCompleted(*_pack, i))
            state = LevelState::Done;
        else if (_game.IsLevelLocked(*_pack, i))
            state = LevelState::Locked;
        else if (_game.levelSaves().contains(_pack->levels()[i].Id()))
            state = LevelState::InProgress;
        else if (i == _game.LastCompletedLevel(_pack->packId) + 1)
            state = LevelState::Next;
        static_cast<LevelMark*>(button->Child("Mark"))->state = state;
        button->color = state == LevelState::Done     ? style::kPositive
                        : state == LevelState::Next   ? style::kAccent
                        : state == LevelState::Locked ? style::kNeutralButton
                                                      : style::kSurface;
        button->label()->color = state == LevelState::Done || state == LevelState::Next ? style::kTextOnAccent
                                 : state == LevelState::Locked ? style::kTextSecondary
                                                               : style::kTextPrimary;
    }
}

void LevelListScreen::Layout() {
    const float w = size.x, h = size.y, top = topInset;
    // Under the scene's frame, whose title names the pack.
    const float bar = TopBarLayout::kHeight;
    _progress->size = {w - 2 * style::kSpacing, 64};
    _progress->position = {0, top + bar + 20};
    const float listTop = top + bar + 80;
    _scroll->position = {0, listTop};
    _scroll->size = {w, std::max(300.0f, h - listTop - bottomInset)};
    const int count = _pack ? static_cast<int>(_pack->levels().size()) : 0;
    // Five a row on phones, more on wide canvases.
    const int columns = std::clamp(static_cast<int>((w - style::kSpacing) / (kButtonSize + kGap)), 5, 10);
    const float rowW = columns * kButtonSize + (columns - 1) * kGap;
    const float left = (w - rowW) / 2;
    const int rows = (count + columns - 1) / columns;
    const float gridH = kGap + rows * (kButtonSize + kGap);
    // A grid shorter than the screen sits a little above its middle.
    const float start = std::max(kGap, (_scroll->size.y - gridH) * 0.4f);
    for (int i = 0; i < count; ++i) {
        Button* b = _buttons[i];
        b->pivot = {0, 0};
        b->size = {kButtonSize, kButtonSize};
        b->position = {left + (i % columns) * (kButtonSize + kGap),
                       start + (i / columns) * (kButtonSize + kGap)};
    }
    _scroll->contentHeight = start + gridH + kGap;
}

}  // namespace qb::block_fit
