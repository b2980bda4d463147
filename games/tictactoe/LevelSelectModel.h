#pragma once
// What the level-select screen shows and does, without drawing: one button per level with its state,
// labels and place on the winding path, the press rule and the update after a campaign win.
#include <string>
#include <vector>

#include "games/tictactoe/CampaignCatalogue.h"
#include "games/tictactoe/ConfigTicTacToeCampaign.h"

namespace qb::tictactoe {

enum class LevelButtonState {
    Locked,      // lock background, no title
    Normal,      // completed
    Current,     // the level to play now
    Unavailable  // its file is missing or broken
};

struct LevelButtonData {
    int Level = 0;
    LevelButtonState state = LevelButtonState::Locked;
    std::string title;      // empty shows the lock image
    std::string typeLabel;  // "3x3" ... "11x11"; empty when unavailable
    LevelTypeIcon icon = LevelTypeIcon::Normal;
    float x = 0;  // place on the path inside the container
    float y = 0;
};

struct LevelPress {
    enum class Kind { Locked, Unavailable, Play };
    Kind kind = Kind::Locked;
    int level = 0;
    std::string floatingText;  // shown for 1.5 s, rising, when locked
    float floatingTime = 0;
};

class LevelSelectModel {
  public:
    static constexpr const char* kLockedText = "Complete the previous level to unlock this level!";
    static constexpr float kLockedTextTime = 1.5f;
    static constexpr float kRowHeight = 309.0f;
    static constexpr float kFadeTime = 0.2f;

    // Reads the progress (default 1) and lays out one button per level of the catalogue.
    void Build(const CampaignCatalogue& catalogue);

    const std::vector<LevelButtonData>& Buttons() const { return _buttons; }
    const LevelButtonData* Button(int level) const;
    float ContainerHeight() const { return kRowHeight * static_cast<float>(_buttons.size()); }

    // Reads the progress at the moment of the press.
    LevelPress OnPress(int level) const;

    // After a campaign win with `progress` the new stored progress.
    void OnCompleteLevelCampaign(int progress);

  private:
    LevelButtonData* ButtonAt(int position);

    std::vector<LevelButtonData> _buttons;  // ordered by Level
};

}  // namespace qb::tictactoe
