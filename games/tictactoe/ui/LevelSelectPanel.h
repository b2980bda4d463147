#pragma once
// The campaign's level-select screen: a full-screen page over the start panel, under the frame's top bar
// (back closes it, the title reads kTitle), with the progress and the levels as buttons on a winding path
// that climbs from level 1 at the bottom. Opening it reads the progress and rebuilds the buttons; a campaign
// win updates the two buttons it changes.
#include <functional>
#include <vector>

#include "games/tictactoe/CampaignCatalogue.h"
#include "games/tictactoe/LevelSelectModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "shell/frame/TopBarLayout.h"

namespace qb::tictactoe {

class LevelButton;

class LevelSelectPanel : public Node {
  public:
    static constexpr float kTopBar = TopBarLayout::kHeight;  // the frame's bar, over this screen
    static constexpr const char* kTitle = "Campaign";
    static constexpr float kHeader = 110;

    explicit LevelSelectPanel(const CampaignCatalogue& catalogue);
    const char* TypeName() const override { return "Panel"; }

    void SetSafeTop(float top) { _safeTop = top; }
    void Open();
    // Fades out over 0.2 s, taking no input meanwhile.
    void Close();
    bool IsOpen() const { return _open; }
    void OnCompleteLevelCampaign(int progress);

    // A button that may be played was pressed (the screen has started to fade out).
    std::function<void(int level)> onPlayLevel;
    // Locked or unavailable: the floating message to show.
    std::function<void(const std::string& text, float time)> onRefused;
    std::function<void()> onClosed;

    const LevelSelectModel& Model() const { return _model; }

    void Layout() override;

  private:
    void Rebuild();
    void Refresh();
    void OnPress(int level);
    void FadeTo(float target, std::function<void()> done);
    float ButtonY(size_t index) const;

    const CampaignCatalogue& _catalogue;
    LevelSelectModel _model;
    float _safeTop = 0;
    bool _open = false;
    bool _scrollPending = false;
    Panel* _background = nullptr;
    Label* _progress = nullptr;
    ScrollView* _scroll = nullptr;
    Node* _path = nullptr;
    std::vector<LevelButton*> _buttons;
};

}  // namespace qb::tictactoe
