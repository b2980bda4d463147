#include "games/word_search/ui/WordSearchScene.h"

#include "games/word_search/ui/GameScreen.h"
#include "games/word_search/ui/LetterGridView.h"
#include "games/word_search/ui/MainScreen.h"
#include "platform/core/Log.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::word_search {

namespace {
const std::string kNoBreak = "\xC2\xA0";
}  // namespace

WordSearchScene::WordSearchScene() : WordSearchScene(WordSearchContent::LoadShipped()) {}

WordSearchScene::WordSearchScene(WordSearchContent content) : Scene(kSceneName) {
    ControllerHooks hooks;
    hooks.requestInterstitial = [](std::function<void()> done) {
        ShellServices::Ads().OnInterstitialView(std::move(done));
    };
    _controller = std::make_unique<WordSearchController>(std::move(content), std::move(hooks));

    style::AddBackground(*this);
    _main = Add<MainScreen>(*_controller);
    _game = Add<GameScreen>(*_controller);
    _main->onContinue = [this] {
        SoundMgr::PlayClick();
        ShowScreen(ScreenId::Game);
    };
    _main->onCategory = [this](int index) {
        SoundMgr::PlayClick();
        _controller->StartCategory(index);
        ShowScreen(ScreenId::Game);
    };
    _frame = Add<GameFrame>(kHubTitle);
    _frame->SetHooks({
        .levelUp = [this] { OnClickBack(); },
        .replay = [this] { OnLevelReplay(); },
        // The menu has nothing to pause; its clock stands still anyway.
        .canPause = [this] { return _screen == ScreenId::Game; },
    });
    _frame->SetSave([this] { _controller->Save(); });
    // A house always means the hub.
    _btnHome = _frame->AddBarButton("BtnHome", style::Icon::Home);
    _btnHome->AddListener([this] { OnClickHome(); });
    ShowScreen(ScreenId::Main);
}

WordSearchScene::~WordSearchScene() {
    _controller->Save();
}

void WordSearchScene::Start() {
    ShellServices::Ads().SetBannerView(true);
    _controller->Awake();
    _lastState = _controller->ActiveBoardState();
    ShowScreen(ScreenId::Main);
}

void WordSearchScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    _main->topInset = _game->topInset = safe.top;
    _main->bottomInset = _game->bottomInset = safe.bottom + kBannerReserve;
}

void WordSearchScene::Update() {
    // The clock runs only on the game screen with nothing in front of it.
    _controller->Update(GameFrame::GameDeltaTime(), _screen == ScreenId::Game && !GameFrame::DialogInFront());

    const BoardState state = _controller->ActiveBoardState();
    if (state != _lastState) {
        const bool over = state == BoardState::Completed || state == BoardState::TimesUp;
        if (over && _screen == ScreenId::Game) {
            if (SoundMgr::Instance()) SoundMgr::Instance()->OnPlayClickSound();
            // The interstitial first; then the finished grid has its moment before the card.
            ShellServices::Ads().OnInterstitialView([this, life = ReceiverLife()] {
                if (!life.expired()) ShowEndCard();
            });
        } else {
            _frame->CancelEndCard();
        }
        _lastState = state;
    }
    _btnHome->SetActive(_screen == ScreenId::Game);
    const CategoryInfo* category = _controller->ActiveCategory();
    _frame->SetTitle(_screen == ScreenId::Game && category ? category->categoryName : std::string(kHubTitle));
}

void WordSearchScene::ShowEndCard() {
    const BoardState state = _controller->ActiveBoardState();
    if (_screen != ScreenId::Game || (state != BoardState::Completed && state != BoardState::TimesUp)) return;
    const std::string found =
        std::to_string(_controller->FoundCount()) + "/" + std::to_string(_controller->WordCount());
    DialogEndRequest param;
    param.typeShow = EnumDialogEndTypeShow::Text;
    if (state == BoardState::Completed) {
        param.endState = EnumDialogEndState::WinReplay;
        param.title = "YOU WIN!";
        // No-break spaces keep "6/6 words" together when a phone-width card wraps the line.
        param.line =
            _controller->IsTimedMode()
                ? "Complete! " + found + kNoBreak + "words, " + GameScreen::ClockText(*_controller) + " left"
                : "Complete! " + found + kNoBreak + "words in " + GameScreen::ClockText(*_controller);
    } else {
        param.endState = EnumDialogEndState::Lose;
        param.title = "GAME OVER";
        param.line = "Times Up! " + found + kNoBreak + "words" + kNoBreak + "found";
    }
    Log::Info("WordSearchScene", param.line);
    _frame->ShowEndCard(std::move(param));
}

void WordSearchScene::ShowScreen(ScreenId screen) {
    _screen = screen;
    _main->SetActive(screen == ScreenId::Main);
    _game->SetActive(screen == ScreenId::Game);
    if (screen == ScreenId::Main) {
        _frame->CancelEndCard();
        _game->grid()->CancelSelection();
    }
}

void WordSearchScene::OnClickBack() {
    // One level up: a board goes to the menu (saved), the menu to the hub (the frame saves on leaving).
    if (_screen == ScreenId::Game) {
        ShowScreen(ScreenId::Main);
        _controller->Save();
        return;
    }
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
}

void WordSearchScene::OnClickHome() {
    SoundMgr::PlayClick();
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
}

void WordSearchScene::OnLevelReplay() {
    // Replay from the end card or the pause dialog: the same kind of board again, straight away.
    if (!_controller->ActiveCategory()) return;
    _controller->ReplaySameBoardKind();
    ShowScreen(ScreenId::Game);
}

}  // namespace qb::word_search
