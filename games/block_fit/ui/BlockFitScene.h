#pragma once
// The Block Fit scene, "Mini-BlockFit": the game manager and its three screens (packs, a pack's levels,
// the level being played) with the completion popup. It carries the manager's requests to the shell
// (interstitials, the banner, the rewarded ad behind a hint, sounds, the floating message), saves when
// the app is paused or quits, answers the pause dialog's Replay by restarting the level, and takes the
// back key one screen up (the pause dialog while playing).
#include <string>
#include <vector>

#include "games/block_fit/GameManager.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "shell/bus/ObserverParam.h"
#include "shell/bus/ObserverReceiver.h"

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
    bool OnKey(Key key);
    void OnLevelReplay(const ObserverParam* param);

  private:
    void Build();
    void ShowScreen(const std::string& screen);
    void OnClickHint();
    void ShowHint();
    void OnClickPause();
    void GoHome();
    void Toast(const std::string& text);
    bool DialogInFront() const;

    GameManager _game;
    std::string _screen;
    PackListScreen* _packs = nullptr;
    LevelListScreen* _levels = nullptr;
    GameScreen* _gameScreen = nullptr;
    CompletionPopup* _popup = nullptr;
    KeySubscription _keys;
    LifecycleToken _onPause, _onQuit;
    bool _subscribed = false;
};

}  // namespace qb::block_fit
