#include "games/g2048/ui/G2048Scene.h"

#include <string>

#include "games/g2048/ui/BoardLayout.h"
#include "games/g2048/ui/BoardView.h"
#include "games/g2048/ui/ScoreCard.h"
#include "games/g2048/ui/SwipeInput.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/PointerKind.h"
#include "shell/boot/ShellServices.h"
#include "shell/dialogs/ContinueOffer.h"
#include "shell/frame/Placement.h"
#include "shell/style/Style.h"

namespace qb::g2048 {

G2048Scene::G2048Scene(BoardSetup setup) : Scene(kSceneName), _game(std::move(setup)) {
    Build();
}

G2048Scene::~G2048Scene() = default;

void G2048Scene::Build() {
    style::AddBackground(*this);
    _input = Add<SwipeInput>(_game.board());
    _input->order = -100;

    _frame = Add<GameFrame>(GameManager::kHubTitle);
    _frame->SetHooks({.replay = [this] { _game.OnLevelReplay(); }});
    _frame->SetSave([this] { _game.SaveProgress(); });

    _scoreCard = Add<ScoreCard>("ScoreCard", "SCORE", "ScoreValue");
    _bestCard = Add<ScoreCard>("BestCard", "BEST", "BestValue");
    _boardView = Add<BoardView>(_game.board());
    _hint = style::AddLabel(*this, "Hint", "", style::kFontSmall, style::kTextSecondary, {});
}

void G2048Scene::Start() {
    if (auto* events = EventSystem::Current()) _keys = events->OnKey([this](Key key) { return OnKey(key); });
    ShellServices::Ads().SetBannerView(true);
    _game.NewGame();
    if (auto saved = _game.ReadSavedGame()) {
        // The fresh board waits behind the offer; Continue puts the saved one in its place.
        ShowContinueOffer({GameManager::kHubTitle,
                           "Score " + std::to_string(saved->score) + ", " + std::to_string(saved->moves) +
                               (saved->moves == 1 ? " move." : " moves."),
                           [this, save = *saved] { _game.Restore(save); }, nullptr, _life});
    }
}

void G2048Scene::Update() {
    _game.board().Update(Time::deltaTime());
    _scoreCard->SetValue(_game.score());
    _bestCard->SetValue(_game.hiscore());
    _hint->SetText(ForPointer("Swipe to slide the tiles. Equal numbers merge.",
                              "Drag or use the arrow keys to slide the tiles. Equal numbers merge."));
    if (auto request = _game.TakeEndDialogRequest()) {
        Log::Info("G2048Scene", "game over, score " + std::to_string(_game.score()));
        // The last merge stays on screen for a moment before the card covers it.
        _frame->ShowEndCard(std::move(*request));
    }
}

void G2048Scene::Layout() {
    const TileGrid& grid = _game.board().grid();
    const BoardLayout layout =
        BoardLayout::For(size, grid.width(), grid.height(), DeviceSettings::Current().SafeArea().top);
    PlaceInRect(*_scoreCard, layout.scoreCard);
    PlaceInRect(*_bestCard, layout.bestCard);
    PlaceInRect(*_boardView, layout.board);
    PlaceInRect(*_hint, layout.hint);
}

bool G2048Scene::OnKey(Key key) {
    if (!ActiveInHierarchy() || GameFrame::DialogInFront()) return false;
    switch (key) {
        case Key::Left:
            _game.board().OnArrowKey(ArrowKey::Left);
            return true;
        case Key::Right:
            _game.board().OnArrowKey(ArrowKey::Right);
            return true;
        case Key::Up:
            _game.board().OnArrowKey(ArrowKey::Up);
            return true;
        case Key::Down:
            _game.board().OnArrowKey(ArrowKey::Down);
            return true;
        default:
            return false;
    }
}

}  // namespace qb::g2048
