#include "games/checkers/ui/CheckersScene.h"

#include <algorithm>

#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/ui/BoardView.h"
#include "games/checkers/ui/CheckersSceneNames.h"
#include "games/checkers/ui/LeaveConfirmPanel.h"
#include "games/checkers/ui/PlayerCard.h"
#include "games/checkers/ui/TurnTextChanger.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/PointerKind.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/boot/ShellServices.h"
#include "shell/frame/StatusLine.h"
#include "shell/style/Style.h"

namespace qb::checkers {

namespace {
constexpr float kCardHeight = 150;
constexpr float kBannerHeight = 110;
constexpr float kHintHeight = 80;
constexpr Vec2 kForfeitSize{260, 110};
// The shell's banner advertisement covers the bottom strip.
constexpr float kBannerReserve = 170;
}  // namespace

namespace {
GameSetup OpeningSetup() {
    auto& next = CheckersScene::Next();
    if (!next.resume) return GameSetup::FromPrefs();
    GameSetup setup = next.resume->ToSetup();
    next.resume.reset();
    return setup;
}
int StoredPawnRows() {
    return CheckersPrefs::PawnRows(CheckersPrefs::BoardSize());
}
}  // namespace

CheckersScene::Handover& CheckersScene::Next() {
    static Handover next;
    return next;
}

CheckersScene::CheckersScene() : CheckersScene(OpeningSetup(), CheckersPrefs::Volume()) {}

CheckersScene::CheckersScene(GameSetup setup, int volumePercent)
    : Scene(kGameSceneName), _game(std::make_unique<CheckersGame>(std::move(setup))), _audio(volumePercent) {
    style::AddBackground(*this);

    _board = Add<BoardView>(*_game);
    _board->onTileTapped = [this](TileIndex tile) { OnTileTapped(tile); };

    _frame = Add<GameFrame>("00:00");
    // The bar's title is the game's clock.
    _txtTimer = _frame->Title();
    _txtTimer->SetName("TxtTimer");
    _frame->SetHooks({
        // The question in front takes the key first; nothing else while the screen is being left.
        .stepBack =
            [this] {
                if (_leaving) return true;
                if (!_leaveConfirm->IsOpen()) return false;
                _leaveConfirm->Close();
                return true;
            },
        .levelUp = [this] { OnClickBack(); },
        .replay =
            [] {
                if (auto* loader = LoadingSceneMgr::Instance())
                    loader->LoadSceneByName(kGameSceneName, nullptr);
            },
        // Checkers has nothing to pause.
        .canPause = [] { return false; },
    });
    // The game between turns is kept on going to the background, on quitting and on leaving.
    _frame->SetSave([this] { _game->SaveProgress(StoredPawnRows()); });

    const TurnHandler& turns = _game->Turns();
    _cardWhite = Add<PlayerCard>("PlayerWhite", PawnColor::White, "TxtPlayer1", "CountWhite");
    _cardBlack = Add<PlayerCard>("PlayerBlack", PawnColor::Black, "TxtPlayer2", "CountBlack");
    _cardWhite->SetName(turns.PlayerName(PawnColor::White));
    _cardBlack->SetName(turns.PlayerName(PawnColor::Black));
    for (PlayerCard* card : {_cardWhite, _cardBlack}) {
        card->anchor = {0, 0};
        card->order = 5;
    }

    _bannerArea = Add<Node>("BannerArea");
    _bannerArea->anchor = {0, 0};
    _bannerArea->order = 5;
    _banner = _bannerArea->Add<TurnTextChanger>();
    _banner->ChangeTurnText(turns.GetTurn(), turns.IsGameVsCPU());
    _frame->UseStatusLabel(_banner);
    _frame->Status().SetTurnSource([this] { return TurnText(); });
    _btnForfeit = style::AddButton(*this, "BtnForfeit", "Forfeit", style::ButtonKind::Danger, kForfeitSize);
    _btnForfeit->anchor = {0, 0};
    _btnForfeit->order = 5;
    _btnForfeit->AddListener([this] { OnClickForfeit(); });

    _txtHint =
        style::AddLabel(*this, "TxtHint", "", style::kFontSmall, style::kTextSecondary, {1000, kHintHeight});
    _txtHint->anchor = {0.5f, 1};
    _txtHint->order = 5;

    _leaveConfirm = Add<LeaveConfirmPanel>();
    _leaveConfirm->order = 60;
    _leaveConfirm->onLeave = [this] { OnBackMenu(); };
    RefreshHud();
}

CheckersScene::~CheckersScene() {
    _game->SaveProgress(StoredPawnRows());  // leaving the screen keeps the game for next time
}

void CheckersScene::Start() {
    _audio.PlayMusic();
}

std::string CheckersScene::TurnText() const {
    const TurnHandler& turns = _game->Turns();
    if (turns.IsGameOver()) return turns.Winner() ? turns.ResultTitle(*turns.Winner()) : std::string();
    const PawnColor turn = turns.GetTurn();
    if (turns.IsGameVsCPU()) return turn == PawnColor::White ? TurnWords::kYou : TurnWords::kComputer;
    return TurnWords::Seat(turn == PawnColor::White ? "White" : "Black");
}

void CheckersScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    const float margin = style::kSpacing;
    float y = TopBarLayout::For(size.x, safe.top).Bottom();

    const float cardWidth = std::min(500.0f, (size.x - 3 * margin) / 2);
    const float gap = size.x - 2 * cardWidth;
    for (PlayerCard* card : {_cardWhite, _cardBlack}) card->size = {cardWidth, kCardHeight};
    _cardWhite->position = {gap / 3 + cardWidth / 2, y + kCardHeight / 2};
    _cardBlack->position = {size.x - gap / 3 - cardWidth / 2, y + kCardHeight / 2};
    y += kCardHeight + style::kSpacingSmall;

    // The banner keeps the middle; the forfeit sits at the right end of its row.
    const float bannerWidth = size.x - 2 * (margin + kForfeitSize.x + style::kSpacingSmall);
    _bannerArea->size = {bannerWidth, kBannerHeight};
    _bannerArea->position = {size.x / 2, y + kBannerHeight / 2};
    _banner->size = _bannerArea->size;
    _btnForfeit->position = {size.x - margin - kForfeitSize.x / 2, y + kBannerHeight / 2};
    y += kBannerHeight;

    const float bottom = size.y - safe.bottom - kBannerReserve - kHintHeight;
    _txtHint->position = {0, -safe.bottom - kBannerReserve - kHintHeight / 2};
    _board->position = {0, y};
    _board->size = {size.x, std::max(100.0f, bottom - y)};
}

void CheckersScene::OnTileTapped(TileIndex tile) {
    if (_leaving) return;
    _game->TapTile(tile);
}

void CheckersScene::OnClickForfeit() {
    if (_game->Turns().IsGameOver() || _leaving) return;
    _audio.PlayButtonClickSound();
    if (_forfeitConfirm <= 0) {
        _forfeitConfirm = kForfeitConfirmSeconds;
        _btnForfeit->label()->SetText("Sure?");
        return;
    }
    _forfeitConfirm = 0;
    _game->Forfeit();
}

void CheckersScene::OnClickBack() {
    if (_leaving) return;
    if (!_game->Turns().IsGameOver()) {
        _audio.PlayButtonClickSound();
        _leaveConfirm->Open();
        return;
    }
    OnBackMenu();
}

void CheckersScene::OnBackMenu() {
    if (_leaving) return;
    _leaving = true;
    _game->SaveProgress(StoredPawnRows());
    Next().backFromGame = true;
    _audio.PlayButtonClickSound();
    _audio.FadeGameMusic();
    if (auto* scenes = SceneManager::Current()) scenes->LoadScene(kMenuSceneName);
}

void CheckersScene::Update() {
    const float dt = GameFrame::GameDeltaTime();
    _game->Update(dt);
    HandleEvents();
    if (_forfeitConfirm > 0) {
        _forfeitConfirm -= dt;
        if (_forfeitConfirm <= 0) _btnForfeit->label()->SetText("Forfeit");
    }
    _txtHint->SetText(ForPointer("Drag with two fingers to turn the board, pinch to zoom",
                                 "Right-drag to turn the board, scroll to zoom"));
    RefreshHud();
}

void CheckersScene::HandleEvents() {
    const TurnHandler& turns = _game->Turns();
    for (const BoardEvent& event : _game->TakeEvents()) {
        switch (event.type) {
            case BoardEventType::ButtonClick:
                _audio.PlayButtonClickSound();
                break;
            case BoardEventType::MoveStarted:  // the pieces' own state shows the step
                break;
            case BoardEventType::PawnRemoved:
                _board->OnPawnRemoved(event.pawnId);
                break;
            case BoardEventType::PawnPromoted:
                _board->OnPawnPromoted(event.pawnId);
                _audio.PlayPromotionSound();
                break;
            case BoardEventType::PawnLanded:
                _audio.PlayPawnSound();
                break;
            case BoardEventType::TurnChanged:
                (event.color == PawnColor::White ? _cardWhite : _cardBlack)->Punch();
                if (!turns.IsGameOver()) {
                    _banner->ChangeTurnText(event.color, turns.IsGameVsCPU());
                    _banner->SetTrigger("NextTurn");
                }
                break;
            case BoardEventType::GameOver: {
                Log::Info("CheckersScene",
                          TurnHandler::WinText(event.color) + " after " + _game->GameTimer().Text());
                _banner->ShowResult(turns.ResultTitle(event.color));
                _btnForfeit->interactable = false;
                _forfeitConfirm = 0;
                _btnForfeit->label()->SetText("Forfeit");
                _leaveConfirm->Close();
                _game->SaveProgress(StoredPawnRows());  // a finished game leaves no save
                ShowGameOver(event.color);
                break;
            }
        }
    }
}

void CheckersScene::ShowGameOver(PawnColor winner) {
    const TurnHandler& turns = _game->Turns();
    DialogEndRequest request;
    request.endState =
        turns.IsLossForPlayer(winner) ? EnumDialogEndState::Lose : EnumDialogEndState::WinReplay;
    request.title = turns.ResultTitle(winner);
    request.line = turns.ResultLine(winner, _game->GameTimer().Text());
    // The last capture stays in view for the frame's second; the card adds Menu to Home and Replay.
    _frame->ShowEndCard(std::move(request), kEndCardDelaySeconds,
                        {{"BtnMenu", "Menu", [life = _frame->ReceiverLife()] {
                              ShellServices::Ads().OnInterstitialView([life] {
                                  if (life.expired()) return;
                                  if (auto* scenes = SceneManager::Current())
                                      scenes->LoadScene(kMenuSceneName);
                              });
                          }}});
}

void CheckersScene::RefreshHud() {
    const TurnHandler& turns = _game->Turns();
    _txtTimer->SetText(_game->GameTimer().Text());
    // The Expert's cue: its card says so while it works out its turn on the worker.
    _cardBlack->SetName(_game->IsComputerThinking() ? "Thinking" : turns.PlayerName(PawnColor::Black));
    _cardWhite->SetCount(turns.WhitePawnCount());
    _cardBlack->SetCount(turns.BlackPawnCount());
    const bool over = turns.IsGameOver();
    _cardWhite->SetToMove(over ? turns.Winner() == PawnColor::White : turns.GetTurn() == PawnColor::White);
    _cardBlack->SetToMove(over ? turns.Winner() == PawnColor::Black : turns.GetTurn() == PawnColor::Black);
}

}  // namespace qb::checkers
