#pragma once
// The level list of one pack, named "LevelList": back to the packs, the pack's name and how many levels
// are done, then a grid of numbered buttons: done ones green with a tick, the next one to play in the
// accent colour, a level in progress with a dot, locked ones grey with a padlock.
#include <functional>
#include <vector>

#include "games/block_fit/GameManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace qb::block_fit {

class LevelListScreen : public Node {
  public:
    static constexpr float kButtonSize = 160;
    static constexpr float kGap = 28;

    explicit LevelListScreen(GameManager& game);

    float topInset = 0, bottomInset = 0;
    std::function<void(const PackInfo&, int levelIndex)> onLevel;
    std::function<void()> onLocked;

    void ShowPack(const PackInfo& pack);
    void Refresh();
    void Layout() override;

  private:
    GameManager& _game;
    const PackInfo* _pack = nullptr;
    Label* _progress = nullptr;
    ScrollView* _scroll = nullptr;
    std::vector<Button*> _buttons;
};

}  // namespace qb::block_fit
