#include "games/block_fit/ui/GameScreen.h"

#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::block_fit {

namespace {
constexpr float kToolDiameter = 120;

void Call(const std::function<void()>& fn) {
    SoundMgr::PlayClick();
    if (fn) fn();
}
}  // namespace

GameScreen::GameScreen(GameManager& game) : Node("GameScreen"), _game(game) {
    SetStretch();
    _play = Add<PlayArea>(game);
    _pack = style::AddLabel(*this, "TxtPack", "", style::kFontSmall, style::kTextSecondary, {});
    _hint = AdHelpButton::Add(*this, "BtnHint", "Hint", static_cast<int>(style::Icon::Hint), kToolDiameter);
    _restart = AdHelpButton::Add(*this, "BtnRestart", "Restart", static_cast<int>(style::Icon::Replay),
                                 kToolDiameter);
    for (Node* n : {static_cast<Node*>(_pack), static_cast<Node*>(_hint.button()),
                    static_cast<Node*>(_restart.button())}) {
        n->anchor = {0, 0};
        n->order = 5;
    }
    _hint.button()->AddListener([this] { Call(onHint); });
    _restart.button()->AddListener([this] { Call(onRestart); });
}

std::string GameScreen::Title() const {
    const LevelData* level = _game.activeLevel();
    return level ? "Level " + std::to_string(level->LevelIndex() + 1) : std::string();
}

void GameScreen::Update() {
    const LevelData* level = _game.activeLevel();
    if (!level) return;
    if (const PackInfo* pack = _game.activePack()) _pack->SetText(pack->packName);
    // The tool keeps its look; the reason it takes no press is its caption.
    if (!_game.HasHintCandidate())
        _hint.ShowWithoutAd(false, "No hint left");
    else if (hintFree && hintFree())
        _hint.ShowWithoutAd(true);
    else
        _hint.Refresh(hintAdStarted);
    _restart.ShowWithoutAd(!_game.activeLevelDone());
}

void GameScreen::Layout() {
    _play->topInset = topInset;
    _play->bottomInset = bottomInset;
    // The bars follow the same layout the board uses.
    if (!_game.activeLevel()) return;
    _play->UpdateLayout(size);
    const PlayLayout& l = _play->layout();
    // The pack's name in the band under the frame's bar.
    _pack->size = {size.x - 2 * style::kSpacing, 52};
    _pack->position = {size.x / 2, l.topBar.y + l.topBar.h - 30};
    // The tools' centres high in their row, the captions under them.
    const float rowY = l.toolRow.y + kToolDiameter / 2 + 8;
    const float cx = l.toolRow.x + l.toolRow.w / 2;
    const float apart = std::min(220.0f, l.toolRow.w / 4);
    _hint.button()->position = {cx - apart, rowY};
    _restart.button()->position = {cx + apart, rowY};
}

}  // namespace qb::block_fit
