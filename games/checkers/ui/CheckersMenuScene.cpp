#include "games/checkers/ui/CheckersMenuScene.h"

#include <algorithm>
#include <utility>

#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/CheckersSave.h"
#include "games/checkers/Timer.h"
#include "games/checkers/ui/CheckersScene.h"
#include "games/checkers/ui/CheckersSceneNames.h"
#include "games/checkers/ui/OptionsPanel.h"
#include "games/checkers/ui/PieceArt.h"
#include "games/checkers/ui/SpinnerDots.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/ContinueOffer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/style/Style.h"
#include "shell/widgets/Rotate.h"

namespace qb::checkers {

namespace {
constexpr Vec2 kButtonSize{680, style::kControlHeight};
constexpr float kBlockHeight = 1260;

class KingIllustration : public Node {
  public:
    KingIllustration() : Node("Illustration") {}
    void Draw(Renderer& r) override {
        const float radius = size.y / 2;
        PieceArt::DrawPiece(r, {-radius * 0.55f, radius * 0.1f}, radius * 0.62f, PawnColor::Black, false);
        PieceArt::DrawPiece(r, {radius * 0.45f, -radius * 0.05f}, radius * 0.7f, PawnColor::White, true);
    }
};
}  // namespace

CheckersMenuScene::CheckersMenuScene() : Scene(kMenuSceneName), _audio(CheckersPrefs::Volume()) {
    style::AddBackground(*this);

    _title = Add<Node>("Menu");
    _title->size = {1000, kBlockHeight};
    const float top = -kBlockHeight / 2;
    auto* spinner = _title->Add<Rotate>("Spinner");
    spinner->size = {380, 380};
    spinner->position = {0, top + 200};
    spinner->Add<SpinnerDots>()->SetStretch();
    auto* art = _title->Add<KingIllustration>();
    art->size = {240, 240};
    art->position = {0, top + 200};
    style::AddLabel(*_title, "Title", kHubTitle, style::kFontTitle * 1.3f, style::kTextPrimary, {900, 140},
                    {0, top + 480}, true);
    style::AddLabel(*_title, "Subtitle", "Capture every piece to win", style::kFontBody,
                    style::kTextSecondary, {900, 70}, {0, top + 580});
    auto* vsComputer = style::AddButton(*_title, "BtnVsComputer", "Play vs Computer",
                                        style::ButtonKind::Primary, kButtonSize, {0, top + 760});
    vsComputer->AddListener([this] { Play(true); });
    auto* twoPlayers = style::AddButton(*_title, "BtnTwoPlayers", "Two Players", style::ButtonKind::Positive,
                                        kButtonSize, {0, top + 940});
    twoPlayers->AddListener([this] { Play(false); });
    auto* options = style::AddButton(*_title, "BtnOptions", "Options", style::ButtonKind::Secondary,
                                     kButtonSize, {0, top + 1120});
    options->AddListener([this] { OnClickOptions(); });
    _txtSummary = style::AddLabel(*_title, "TxtSummary", "", style::kFontSmall, style::kTextSecondary,
                                  {900, 60}, {0, top + 1235});

    // The game's name is the block's own big title; one level up from the menu is the hub, and the menu has
    // nothing to pause.
    _frame = Add<GameFrame>("");
    _frame->SetHooks({
        .stepBack =
            [this] {
                if (_playAge >= 0) return true;  // on its way to the game
                if (!_options->IsOpen()) return false;
                _options->Close();
                return true;
            },
        .levelUp = [this] { OnClickBack(); },
        // Replay from the pause dialog over the menu starts the menu afresh.
        .replay =
            [] {
                if (auto* loader = LoadingSceneMgr::Instance())
                    loader->LoadSceneByName(kMenuSceneName, nullptr);
            },
        .canPause = [] { return false; },
    });

    _options = Add<OptionsPanel>();
    _options->order = 20;
    _options->onVolumeChanged = [this](int volume) { _audio.ChangeVolume(volume); };
    _options->onSliderSound = [this] { _audio.PlaySliderValueChange(); };
    _options->onClosed = [this] {
        _audio.PlayButtonClickSound();
        RefreshSummary();
    };
    RefreshSummary();
}

CheckersMenuScene::~CheckersMenuScene() = default;

void CheckersMenuScene::Start() {
    GameSettingMgr::_IsOnMenu = true;
    _audio.PlayMusic();
    OfferSavedGame();
}

void CheckersMenuScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    // Between the top bar and the shell's banner advertisement at the bottom.
    constexpr float kBannerReserve = 170;
    const float bar = TopBarLayout::kHeight;
    const float room = size.y - safe.top - safe.bottom - bar - kBannerReserve;
    const float fit = std::min({1.0f, room / kBlockHeight, size.x / _title->size.x});
    _title->scale = {fit, fit};
    _title->position = {0, (safe.top + bar - safe.bottom - kBannerReserve) / 2 - _lift};
}

namespace {
std::string ClockText(float seconds) {
    Timer clock;
    clock.Set(seconds);
    return clock.Text();
}
}  // namespace

void CheckersMenuScene::OfferSavedGame() {
    // Back from the game just left, the menu does not ask about that game again at once.
    if (std::exchange(CheckersScene::Next().backFromGame, false)) return;
    auto saved = CheckersSave::Read();
    if (!saved) return;
    const int board = saved->boardSize;
    const std::string who = saved->vsCpu
                                ? "Against the Computer (" + Options::DifficultyName(saved->difficulty) + ")"
                                : "Two players";
    const std::string detail = who + ", " + std::to_string(board) + " x " + std::to_string(board) + ", " +
                               ClockText(saved->seconds) + " played.";
    ShowContinueOffer({"Checkers", detail,
                       [this, save = *saved] {
                           // The saved game's options become the stored ones, so Replay plays the same again.
                           Prefs::SetInt(CheckersPrefs::kBoardSizeKey, save.boardSize);
                           Prefs::SetInt(CheckersPrefs::kPawnRowsKey, save.pawnRows);
                           Prefs::SetInt(CheckersPrefs::kDifficultyKey, save.difficulty);
                           CheckersScene::Next().resume = save;
                           RefreshSummary();
                           Play(save.vsCpu);
                       },
                       nullptr, _life});
}

void CheckersMenuScene::RefreshSummary() {
    const int board = CheckersPrefs::BoardSize();
    const int rows = CheckersPrefs::PawnRows(board);
    _txtSummary->SetText(std::to_string(board) + " x " + std::to_string(board) + " board, " +
                         std::to_string(rows) + (rows == 1 ? " row" : " rows") +
                         ", Computer: " + Options::DifficultyName(CheckersPrefs::Difficulty(board)));
}

void CheckersMenuScene::Play(bool vsCPU) {
    if (_playAge >= 0 || _options->IsOpen()) return;
    _audio.PlayButtonClickSound();
    CheckersPrefs::SetVsCpu(vsCPU);
    GameSettingMgr::_IsWithAI = vsCPU;
    // The "PlayGame" trigger: the title block leaves while the music fades, then the game loads.
    _playAge = 0;
    FadeMenuMusic();
}

void CheckersMenuScene::Update() {
    if (_playAge < 0) return;
    _playAge += Time::unscaledDeltaTime();
    const float t = std::min(1.0f, _playAge / kPlayGameSeconds);
    _title->opacity = 1 - t;
    _lift = 120 * t * t;
    if (t >= 1 && _playAge < 1e6f) {
        _playAge = 1e7f;  // once
        LoadPlayScene();
    }
}

void CheckersMenuScene::LoadPlayScene() {
    GameSettingMgr::_IsOnMenu = false;
    if (auto* scenes = SceneManager::Current()) scenes->LoadScene(kGameSceneName);
}

void CheckersMenuScene::OnClickOptions() {
    if (_playAge >= 0) return;
    _audio.PlayButtonClickSound();
    _options->Open();
}

void CheckersMenuScene::OnClickBack() {
    if (_playAge >= 0) return;
    _audio.PlayButtonClickSound();
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
}

}  // namespace qb::checkers
