#include "games/block_fit/ui/BlockFitScene.h"

#include "games/block_fit/PackInfo.h"
#include "games/block_fit/ui/CompletionPopup.h"
#include "games/block_fit/ui/GameScreen.h"
#include "games/block_fit/ui/LevelListScreen.h"
#include "games/block_fit/ui/PackListScreen.h"
#include "platform/audio/Audio.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/DialogFloatingText.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::block_fit {

namespace {
void PlaySound(const std::string& sound) {
    const char* clip = sound == GameManager::kSoundLevelCompleted ? "synth/success"
                       : sound == "place"                         ? "synth/pop"
                       : sound == "return"                        ? "synth/whoosh"
                       : sound == "hint"                          ? "synth/flip"
                                                                  : nullptr;
    auto* sounds = SoundMgr::Instance();
    if (clip && sounds) sounds->OnPlayEffectSound(Audio::Clip(clip), 1.0f);
}
}  // namespace

BlockFitScene::BlockFitScene() : BlockFitScene(PackContent::LoadBundles()) {}

BlockFitScene::BlockFitScene(std::vector<BundleInfo> bundles) : Scene(kSceneName), _game(std::move(bundles)) {
    Build();
}

BlockFitScene::~BlockFitScene() {
    // The manager writes what changed as it goes out; the hooks point into this scene.
    _game.hooks = {};
}

void BlockFitScene::Build() {
    style::AddBackground(*this);
    _packs = Add<PackListScreen>(_game);
    _levels = Add<LevelListScreen>(_game);
    _gameScreen = Add<GameScreen>(_game);
    _popup = Add<CompletionPopup>();

    _frame = Add<GameFrame>(kHubTitle);
    _frame->SetHooks({
        // The popup's back key answers "Levels".
        .stepBack =
            [this] {
                if (!_popup->IsShown()) return false;
                _popup->Dismiss();
                return true;
            },
        .levelUp = [this] { OnClickBack(); },
        .replay = [this] { OnLevelReplay(); },
        .canPause = [this] { return _screen == GameManager::kScreenGame; },
    });
    _frame->SetSave([this] { _game.Save(); });
    _packs->onPack = [this](const PackInfo& pack) {
        const auto& bundles = _game.bundles();
        for (std::size_t b = 0; b < bundles.size(); ++b)
            for (const PackInfo& p : bundles[b].packInfos)
                if (&p == &pack) _game.SelectBundle(static_cast<int>(b));
        _game.SelectPack(pack);
    };
    _levels->onLevel = [this](const PackInfo& pack, int index) { _game.StartLevel(pack, index); };
    _levels->onLocked = [this] { Toast("Finish the level before it first"); };
    _gameScreen->onHint = [this] { OnClickHint(); };
    _gameScreen->onRestart = [this] {
        _gameScreen->playArea()->Cancel();
        _game.ResetActiveLevel();
    };
    _gameScreen->hintFree = [this] { return _game.freeHints; };
    _gameScreen->playArea()->onSound = PlaySound;
    _popup->onAnswer = [this](const std::string& action) { _game.OnCompletionPopupClosed(action); };

    _game.hooks.requestInterstitial = [](std::function<void()> done) {
        ShellServices::Ads().OnInterstitialView(std::move(done));
    };
    _game.hooks.setBanner = [](bool visible) { ShellServices::Ads().SetBannerView(visible); };
    _game.hooks.playSound = PlaySound;
    _game.hooks.showScreen = [this](const std::string& screen) { ShowScreen(screen); };
    // The full board stays in view a moment first, on the frame's clock.
    _game.hooks.showCompletionPopup = [this](const LevelCompletion& c) {
        _frame->ShowEndPanel([this, c] { _popup->Open(c); });
    };
    // The shell's dialogs name the level being played (the pause dialog's Replay carries it).
    _game.events().Subscribe(EventManager::kLevelStarted, [this] {
        if (const LevelData* level = _game.activeLevel())
            GameSettingMgr::LevelNumber = level->LevelIndex() + 1;
    });
    _game.events().Subscribe(EventManager::kPackSelected, [this] {
        if (const PackInfo* pack = _game.selectedPack()) _levels->ShowPack(*pack);
    });
    ShowScreen(GameManager::kScreenBundles);
}

void BlockFitScene::Start() {
    ShellServices::Ads().SetBannerView(true);
    _game.Load();
    ShowScreen(GameManager::kScreenBundles);
}

void BlockFitScene::Update() {
    _gameScreen->playArea()->locked = GameFrame::DialogInFront() || _popup->IsShown();
    _game.Update(GameFrame::GameDeltaTime());
    if (_screen == GameManager::kScreenGame) {
        const std::string title = _gameScreen->Title();
        if (!title.empty()) _frame->SetTitle(title);
    } else if (_screen == GameManager::kScreenLevels) {
        if (const PackInfo* pack = _game.selectedPack()) _frame->SetTitle(pack->packName);
    } else {
        _frame->SetTitle(kHubTitle);
    }
}

void BlockFitScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    const float bottom = safe.bottom + kBannerReserve;
    _packs->topInset = _levels->topInset = _gameScreen->topInset = safe.top;
    _packs->bottomInset = _levels->bottomInset = _gameScreen->bottomInset = bottom;
}

void BlockFitScene::ShowScreen(const std::string& screen) {
    _screen = screen;
    _packs->SetActive(screen == GameManager::kScreenBundles);
    _levels->SetActive(screen == GameManager::kScreenLevels);
    _gameScreen->SetActive(screen == GameManager::kScreenGame);
    if (screen == GameManager::kScreenBundles) _packs->Refresh();
    if (screen == GameManager::kScreenLevels) {
        if (const PackInfo* pack = _game.selectedPack()) _levels->ShowPack(*pack);
    }
    if (screen != GameManager::kScreenGame) {
        _gameScreen->playArea()->Cancel();
        _frame->CancelEndCard();
    }
}

void BlockFitScene::OnClickHint() {
    if (!_game.HasHintCandidate()) return;
    if (_game.freeHints) {
        ShowHint();
        return;
    }
    if (!ShellServices::Ads().IsRewardedReady()) {
        Toast(kRewardNotReady);
        return;
    }
    const auto life = ReceiverLife();
    _gameScreen->hintAdStarted = true;
    ShellServices::Ads().ShowRewarded(
        [this, life] {
            if (life.expired()) return;
            _gameScreen->hintAdStarted = false;
            ShowHint();
        },
        [this, life] {
            if (life.expired()) return;
            _gameScreen->hintAdStarted = false;
            Toast(kRewardNotReady);
        });
}

void BlockFitScene::ShowHint() {
    int shape = -1;
    if (_game.TryUseHint(shape)) PlaySound("hint");
}

void BlockFitScene::OnClickBack() {
    if (_screen == GameManager::kScreenGame) {
        _game.LeaveLevel();
        ShowScreen(GameManager::kScreenLevels);
    } else if (_screen == GameManager::kScreenLevels) {
        ShowScreen(GameManager::kScreenBundles);
    } else {
        // The frame saves on the way out.
        Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
    }
}

void BlockFitScene::Toast(const std::string& text) {
    auto* dialogs = DialogManager::Instance();
    if (!dialogs || !dialogs->_txtFloating) return;
    DialogFloatingText& floating = *dialogs->_txtFloating;
    if (_screen != GameManager::kScreenGame) {
        floating.OnSetup(text);
        return;
    }
    // On the level screen the usual place is the hint button's own row: the message floats over the top
    // of the board instead, and the shell's places come back for everyone else.
    const Vec2 from = floating._defaultAnchor, to = floating._finishAnchor;
    floating._defaultAnchor = {0, -size.y / 2 + 330};
    floating._finishAnchor = {0, -size.y / 2 + 250};
    floating.OnSetup(text);
    floating._defaultAnchor = from;
    floating._finishAnchor = to;
}

void BlockFitScene::OnLevelReplay() {
    // The pause dialog's Replay: the same level again from an empty board.
    if (_screen == GameManager::kScreenGame && _game.activeLevel()) {
        _gameScreen->playArea()->Cancel();
        _game.ResetActiveLevel();
    }
}

}  // namespace qb::block_fit
