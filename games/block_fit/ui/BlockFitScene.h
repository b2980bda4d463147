#pragma once
// The Block Fit scene, "Mini-BlockFit": the game manager and its three screens (packs, a pack's levels,
// the level being played) with the completion popup, in the shared GameFrame. It carries the manager's
// requests to the shell (interstitials, the banner, the rewarded ad behind a hint, sounds, the floating
// message), saves through the frame, answers the pause dialog's Replay by restarting the level, and takes
// the back key one screen up (the pause dialog while playing).
#include <string>
#include <vector>

#include "games/block_fit/GameManager.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/SceneManager.h"
#include "shell/bus/ObserverParam.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

namespace qb::block_fit {

class CompletionPopup;
class GameScreen;
class LevelListScreen;
class PackListScreen;

class BlockFitScene : public Scene, public ObserverReceiver {
  public:
    static constexpr const char* kSceneName = "Mini-BlockFit";
    static constexpr const char* kHubTitle = "Block Fit";
    static constexpr float kBannerReserve = 176;
    static constexpr const char* kRewardNotReady = "Reward Video Not Ready! Please try again later.";

    BlockFitScene();
    explicit BlockFitScene(std::vector<BundleInfo> bundles);
    ~BlockFitScene() override;
    const char* TypeName() const override { return "Scene"; }

    void Start() override;
    void Update() override;
    void Layout() override;

    GameManager& game() { return _game; }
    const std::string& screen() const { return _screen; }
    void OnLevelReplay();
    GameFrame* frame() const { return _frame; }

  private:
    void Build();
    void ShowScreen(const std::string& screen);
    void OnClickHint();
    void ShowHint();
    // The frame's back arrow and the popup's back key: one screen up, the hub from the packs.
    void OnClickBack();
    void Toast(const std::string& text);

    GameManager _game;
    std::string _screen;
    PackListScreen* _packs = nullptr;
    LevelListScreen* _levels = nullptr;
    GameScreen* _gameScreen = nullptr;
    CompletionPopup* _popup = nullptr;
    GameFrame* _frame = nullptr;
};

}  // namespace qb::block_fit
