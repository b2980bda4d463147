#include "games/tictactoe/LevelSelectModel.h"

#include "games/tictactoe/CampaignProgress.h"

namespace qb::tictactoe {
namespace {
// The winding path, six buttons per turn.
constexpr float kPathX[6] = {-280.0f, -93.33f, 93.33f, 280.0f, 93.33f, -93.33f};
constexpr float kFirstRowY = 103.0f;
}  // namespace

void LevelSelectModel::Build(const CampaignCatalogue& catalogue) {
    const int progress = CampaignProgress::Read(1);
    _buttons.clear();
    for (int level : catalogue.Numbers()) {
        LevelButtonData button;
        button.Level = level;
        if (const ConfigTicTacToeCampaign* config = catalogue.Level(level)) {
            if (progress < level) {
                button.state = LevelButtonState::Locked;
            } else {
                button.state = progress == level ? LevelButtonState::Current : LevelButtonState::Normal;
                button.title = std::to_string(level);
            }
            button.typeLabel = BoardLabel(config->typeBoard);
            button.icon = config->Icon();
        } else {
            button.state = LevelButtonState::Unavailable;
        }
        size_t i = _buttons.size();
        button.x = kPathX[i % 6];
        button.y = kRowHeight * static_cast<float>(i) + kFirstRowY;
        _buttons.push_back(std::move(button));
    }
}

const LevelButtonData* LevelSelectModel::Button(int level) const {
    for (const LevelButtonData& b : _buttons)
        if (b.Level == level) return &b;
    return nullptr;
}

LevelButtonData* LevelSelectModel::ButtonAt(int position) {
    if (position < 0 || position >= static_cast<int>(_buttons.size())) return nullptr;
    return &_buttons[static_cast<size_t>(position)];
}

LevelPress LevelSelectModel::OnPress(int level) const {
    LevelPress press;
    press.level = level;
    const LevelButtonData* button = Button(level);
    if (!button || button->state == LevelButtonState::Unavailable) {
        press.kind = LevelPress::Kind::Unavailable;
    } else if (CampaignProgress::Read(1) < level) {
        press.kind = LevelPress::Kind::Locked;
        press.floatingText = kLockedText;
        press.floatingTime = kLockedTextTime;
    } else {
        press.kind = LevelPress::Kind::Play;
    }
    return press;
}

void LevelSelectModel::OnCompleteLevelCampaign(int progress) {
    // Buttons sit at position Level - 1: the level just won and the one now unlocked.
    if (progress <= CampaignProgress::kMaxProgress) {
        if (LevelButtonData* won = ButtonAt(progress - 2);
            won && won->state != LevelButtonState::Unavailable) {
            won->state = LevelButtonState::Normal;
            won->title = std::to_string(won->Level);
        }
    }
    if (progress <= CampaignProgress::kMaxProgress - 1) {
        if (LevelButtonData* next = ButtonAt(progress - 1);
            next && next->state != LevelButtonState::Unavailable) {
            next->state = LevelButtonState::Current;
            next->title = std::to_string(next->Level);
        }
    }
}

}  // namespace qb::tictactoe
