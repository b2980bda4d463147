#include "games/sudoku/ui/SudokuScene.h"

#include <string>

#include "games/sudoku/PuzzleContent.h"
#include "games/sudoku/ui/BoardView.h"
#include "games/sudoku/ui/CompletionPopup.h"
#include "games/sudoku/ui/GameScreen.h"
#include "games/sudoku/ui/MainScreen.h"
#include "games/sudoku/ui/NewGamePopup.h"
#include "games/sudoku/ui/NumberPad.h"
#include "games/sudoku/ui/SettingsPopup.h"
#include "games/sudoku/ui/StatsScreen.h"
#include "platform/audio/Audio.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/dialogs/DialogFloatingText.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {

// The board's sounds, from the synthesised UI set.
const char* ClipFor(std::string_view sound) {
    if (sound == PuzzleBoard::kSoundNumberPlaced) return "synth/pop";
    if (sound == PuzzleBoard::kSoundNumberIncorrect) return "synth/fail";
    if (sound == PuzzleBoard::kSoundErased) return "synth/whoosh";
    if (sound == PuzzleBoard::kSoundHintPlaced) return "synth/flip";
    if (sound == PuzzleBoard::kSoundPuzzleComplete) return "synth/success";
    return nullptr;
}

void PlayBoardSound(std::string_view sound) {
    const char* clip = ClipFor(sound);
    auto* sounds = SoundMgr::Instance();
    if (!clip || !sounds) return;
    sounds->OnPlayEffectSound(Audio::Clip(clip), 1.0f);
}

}  // namespace

SudokuScene::SudokuScene() : SudokuScene(PuzzleContent::LoadGroups()) {}

SudokuScene::SudokuScene(std::vector<PuzzleGroupData> groups) : Scene(kSceneName), _game(std::move(groups)) {
    Build();
    ConnectBoard();
}

SudokuScene::~SudokuScene() {
    // The hub keeps the banner it had before a tablet-like screen took it away.
    if (_bannerHidden) ShellServices::Ads().SetBannerView(true);
    // The game manager saves as it goes; the board's host must not outlive the screens it calls.
    _game.Board().SetHost({});
}

void SudokuScene::Build() {
    style::AddBackground(*this);
    _main = Add<MainScreen>(_game);
    _gameScreen = Add<GameScreen>(_game);
    _stats = Add<StatsScreen>(_game);
    _settings = Add<SettingsPopup>(_game);
    _completion = Add<CompletionPopup>();
    _newGame = Add<NewGamePopup>();

    _frame = Add<GameFrame>(kHubTitle);
    _frame->SetHooks({
        .stepBack = [this] { return ClosePopup(); },
        .levelUp = [this] { OnClickBack(); },
        .replay = [this] { OnLevelReplay(); },
        // A puzzle in progress; a solved one has nothing left to pause.
        .canPause = [this] { return _screen == ScreenId::Game && _game.ActivePuzzleData(); },
    });
    _frame->SetSave([this] { _game.Save(); });
    _btnSettings = _frame->AddBarButton("BtnSettings", style::Icon::Settings);
    _btnSettings->AddListener([this] {
        SoundMgr::PlayClick();
        _settings->Open();
    });
    _btnStats = _frame->AddBarButton("BtnStats", style::Icon::Stats);
    _btnStats->AddListener([this] {
        SoundMgr::PlayClick();
        ShowScreen(ScreenId::Stats);
    });

    _main->onContinue = [this] { _game.ContinueActiveGame(); };
    _main->onGroup = [this](int index) { OnNewGame(index); };
    _completion->onAnswer = [this](bool playAnother) { _game.OnCompletionPopupClosed(playAnother); };

    _game.OnShowGameScreen = [this] { ShowScreen(ScreenId::Game); };
    _game.OnBackScreen = [this] { ShowScreen(ScreenId::Main); };
    // The solved board stays in view for a moment before the popup covers it.
    _game.OnShowCompletionPopup = [this](const PuzzleCompletion& completion) {
        _frame->ShowEndPanel([this, completion] {
            std::optional<float> best;
            if (completion.groupIndex >= 0) best = _game.puzzleGroups()[completion.groupIndex].BestTime();
            _completion->Open(completion, best);
        });
    };
    ShowScreen(ScreenId::Main);
}

void SudokuScene::ConnectBoard() {
    PuzzleBoardHost host;
    host.playSound = PlayBoardSound;
    host.requestRewardedAd = [](std::function<void()> onReward, std::function<void()> onNotReady) {
        ShellServices::Ads().ShowRewarded(std::move(onReward), std::move(onNotReady));
    };
    host.requestInterstitial = [](std::function<void()> onDone) {
        ShellServices::Ads().OnInterstitialView(std::move(onDone));
    };
    host.showFloatingMessage = [](std::string_view text) {
        if (auto* dialogs = DialogManager::Instance(); dialogs && dialogs->_txtFloating)
            dialogs->_txtFloating->OnSetup(std::string(text));
    };
    // The views draw from the model every frame, so the redraw requests need nothing more, except the
    // number pad's keys: they follow a new board at once, since taps can come before the next frame.
    host.onBoardChanged = [this] { _gameScreen->numberPad()->Sync(); };
    _game.Board().SetHost(std::move(host));
}

void SudokuScene::Start() {
    DeviceSettings& device = DeviceSettings::Current();
    if (GameManager::ShouldHideBanner(static_cast<float>(device.ScreenHeight()),
                                      static_cast<float>(device.ScreenWidth()))) {
        ShellServices::Ads().SetBannerView(false);
        _bannerHidden = true;
    }
    _game.OnSceneOpen();
    ShowScreen(ScreenId::Main);
}

void SudokuScene::Update() {
    // The clock stops behind every dialog and popup; the pause dialog also hides the digits.
    const bool covered =
        GameFrame::DialogInFront() || _settings->IsShown() || _completion->IsShown() || _newGame->IsShown();
    _game.SetPaused(covered);
    _gameScreen->board()->concealed = PauseDialogInFront();
    _game.Update(GameFrame::GameDeltaTime());

    _btnSettings->SetActive(_screen != ScreenId::Stats);
    _btnStats->SetActive(_screen == ScreenId::Main);
    // On the game screen the puzzle's difficulty; a solved one keeps its name under the popup.
    if (_screen == ScreenId::Main) _frame->SetTitle(kHubTitle);
    if (_screen == ScreenId::Stats) _frame->SetTitle("Statistics");
    if (_screen == ScreenId::Game && _game.ActivePuzzleData())
        _frame->SetTitle(_game.ActivePuzzleDifficultyStr());
}

void SudokuScene::OnNewGame(int groupIndex) {
    if (!_game.ActivePuzzleData()) {
        _game.PlayNewGame(groupIndex);
        return;
    }
    _newGame->Ask([this, groupIndex] { _game.PlayNewGame(groupIndex); });
}

void SudokuScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    const float bottom = safe.bottom + (_bannerHidden ? style::kSpacing : kBannerReserve);
    _main->topInset = _gameScreen->topInset = _stats->topInset = safe.top;
    _main->bottomInset = _gameScreen->bottomInset = _stats->bottomInset = bottom;
}

void SudokuScene::ShowScreen(ScreenId screen) {
    _screen = screen;
    _main->SetActive(screen == ScreenId::Main);
    _gameScreen->SetActive(screen == ScreenId::Game);
    _stats->SetActive(screen == ScreenId::Stats);
    _game.SetGameScreenShowing(screen == ScreenId::Game);
    if (screen == ScreenId::Game) _completion->Hide();
    if (screen != ScreenId::Game) _frame->CancelEndCard();
}

void SudokuScene::OnBackFromGame() {
    ShowScreen(ScreenId::Main);
    _game.Save();
}

void SudokuScene::OnClickBack() {
    switch (_screen) {
        case ScreenId::Game:
            OnBackFromGame();
            break;
        case ScreenId::Stats:
            ShowScreen(ScreenId::Main);
            break;
        case ScreenId::Main:
            // The frame saves on the way out.
            Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
            break;
    }
}

void SudokuScene::OnLevelReplay() {
    // The pause dialog's Replay: the same puzzle again from its givens.
    if (_screen == ScreenId::Game) RestartPuzzle();
}

void SudokuScene::RestartPuzzle() {
    const PuzzleData* active = _game.ActivePuzzleData();
    if (!active) return;
    PuzzleData fresh = *active;
    fresh.elapsedTime = 0;
    fresh.undoStack.clear();
    fresh.logUndos = false;
    for (CellData& cell : fresh.cellData) cell = CellData{};
    _game.PlayGame(std::move(fresh));
}

bool SudokuScene::PauseDialogInFront() const {
    auto* dialogs = DialogManager::Instance();
    return dialogs && dialogs->GetNameCurrentDialog() == DialogIndexName(DialogIndex::DialogPause);
}

bool SudokuScene::ClosePopup() {
    if (_settings->IsShown()) {
        _settings->Close();
        return true;
    }
    if (_completion->IsShown()) {
        _completion->Dismiss();
        return true;
    }
    if (_newGame->IsShown()) {
        _newGame->Dismiss();
        return true;
    }
    return false;
}

}  // namespace qb::sudoku
