#include "games/line_clear/ui/LineClearScene.h"

#include <cmath>
#include <string>

#include "games/line_clear/ui/BlockArt.h"
#include "games/line_clear/ui/BoardView.h"
#include "games/line_clear/ui/OfferView.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/ShellServices.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/frame/Placement.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Handedness.h"
#include "shell/style/Style.h"

namespace qb::line_clear {
namespace {

// The crown beside the best score.
class CrownIcon : public Node {
  public:
    CrownIcon() : Node("Crown") {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        const float s = std::min(size.x, size.y) / 2;
        const Color gold = Color::Hex(0xF5B700) * tint;
        const Vec2 body[5] = {
            {-s, s * 0.55f}, {-s, -s * 0.35f}, {0, s * 0.1f}, {s, -s * 0.35f}, {s, s * 0.55f}};
        r.FillPolygon(body, gold);
        const Vec2 peak[3] = {{-s * 0.45f, s * 0.2f}, {0, -s * 0.75f}, {s * 0.45f, s * 0.2f}};
        r.FillPolygon(peak, gold);
        for (const Vec2 tip : {Vec2(-s, -s * 0.45f), Vec2(0, -s * 0.8f), Vec2(s, -s * 0.45f)})
            r.FillCircle(tip, s * 0.16f, gold);
        r.FillRect({-s, s * 0.62f, 2 * s, s * 0.22f}, Color::Hex(0xD99A00) * tint);
    }
};

AudioClipPtr CollectClip() {
    SynthParams params;
    params.name = "collect";
    const float notes[] = {784, 988, 1319};
    for (int i = 0; i < 3; ++i) {
        SynthTone tone;
        tone.wave = Waveform::Triangle;
        tone.startHz = tone.endHz = notes[i];
        tone.offset = 0.06f * static_cast<float>(i);
        tone.duration = 0.22f;
        tone.decay = 0.09f;
        tone.gain = 0.4f;
        params.tones.push_back(tone);
    }
    return SynthesizeClip(params);
}

}  // namespace

LineClearScene::LineClearScene() : LineClearScene(PieceTable::Load()) {}

LineClearScene::LineClearScene(PieceTable table)
    : Scene(kSceneName), _game(std::move(table), [](int min, int max) { return Random::Range(min, max); }) {
    Build();
    _collectClip = CollectClip();
    _stopClip = SynthesizeClip(UiSound::PieceDrop);
}

LineClearScene::~LineClearScene() {
    _game.OnExit();
}

void LineClearScene::Build() {
    style::AddBackground(*this);
    _frame = Add<GameFrame>(LineClearGame::kHubTitle);
    _frame->SetHooks({.replay = [this] { OnLevelReplay(); }});
    _frame->SetSave([this] { _game.SaveProgress(); });
    _btnSound = _frame->AddBarButton("BtnSound", style::Icon::Sound);
    _btnSound->AddListener([this] { OnClickSound(); });

    _crown = Add<CrownIcon>();
    _best = style::AddLabel(*this, "BestValue", "0", style::kFontHeading, Color::Hex(0xB7791F), {}, {}, true);
    _best->style.align = TextAlign::Left;
    _score = style::AddLabel(*this, "ScoreValue", "0", 150, style::kTextPrimary, {}, {}, true);

    for (int i = 0; i < 3; ++i) {
        auto* offer = Add<OfferView>(i, _game.offers());
        offer->onPress = [this](int slot, Vec2 p) { OnPressSlot(slot, p); };
        offer->onMove = [this](int slot, Vec2 p) { OnMoveSlot(slot, p); };
        offer->onRelease = [this](int slot, Vec2 p) { OnReleaseSlot(slot, p); };
        _offers[i] = offer;
    }
    // Above the slots, so the piece in hand and the effects are drawn over everything else.
    _board = Add<BoardView>(_game);
    _board->order = 5;
    RefreshSoundIcon();
}

void LineClearScene::Start() {
    // The waiting snapshot belongs to the background alone (the frame's save keeps the time on top).
    DeviceSettings& device = DeviceSettings::Current();
    _onPause = device.OnPause([this] { _game.OnApplicationPause(); });
    _onResume = device.OnResume([this] { _game.OnApplicationResume(); });
    // Closing the app is the desktop's way of sending it away for good: keep the game as on a pause.
    _onQuit = device.OnQuit([this] {
        _game.OnApplicationPause();
        _game.OnExit();
    });
    ShellServices::Ads().SetBannerView(true);
    _game.OnSceneOpen();
    for (OfferView* offer : _offers) offer->StartPop();
    if (auto request = _game.TakeEndDialogRequest()) _frame->ShowEndCard(std::move(*request));
}

void LineClearScene::Update() {
    auto* dialogs = DialogManager::Instance();
    _game.SetPauseDialog(dialogs &&
                         dialogs->GetNameCurrentDialog() == DialogIndexName(DialogIndex::DialogPause));
    _game.Update(GameFrame::GameDeltaTime());
    _score->SetText(std::to_string(_game.score().shown));
    _best->SetText(std::to_string(_game.score().bestInt));
    if (_dragSlot >= 0 && (GameFrame::DialogInFront() || _game.state() != MainState::Ingame)) {
        // A dialog came up mid-drag (the back key, an ad): the piece goes home.
        _offers[_dragSlot]->SetHeld(false);
        _board->ClearDragged();
        _board->ClearPreview();
        _dragSlot = -1;
    }
}

void LineClearScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    const Grid& grid = _game.grid();
    _layout =
        PlayLayout::For(size, grid.numberRow(), grid.numberCol(), safe.top, safe.bottom, style::LeftHanded());
    PlaceInRect(*_score, _layout.score);
    // The crown and the best score centred together; a bold digit is about 0.62 of the font size wide.
    const float crown = _layout.best.h * 0.7f;
    const float bestWidth = static_cast<float>(_best->text.size()) * style::kFontHeading * 0.62f + 8;
    const float rowWidth = crown + style::kSpacingSmall + bestWidth;
    const float x0 = _layout.best.Center().x - rowWidth / 2;
    PlaceInRect(*_crown, {x0, _layout.best.y + (_layout.best.h - crown) / 2, crown, crown});
    PlaceInRect(*_best, {x0 + crown + style::kSpacingSmall, _layout.best.y, bestWidth, _layout.best.h});
    PlaceInRect(*_board, _layout.board);
    for (std::size_t i = 0; i < 3; ++i) {
        PlaceInRect(*_offers[i], _layout.slots[i]);
        _offers[i]->SetBoardPitch(_board->Pitch());
    }
}

Vec2 LineClearScene::PointerForDrop(const Rect& board, int rows, int cols, const Offsets& blocks,
                                    Cell anchor) {
    const float pitch = BoardView::PitchFor({board.w, board.h}, rows, cols);
    const Vec2 cell = BoardView::CellCenterIn(board, rows, cols, anchor.row, anchor.col);
    const Vec2 offset =
        blocks.empty() ? Vec2() : BlockArt::BlockOffset(blocks.front(), BlockArt::BoundsOf(blocks), pitch);
    return cell - offset + Vec2(0, kLiftCells * pitch);
}

LineClearScene::DropTarget LineClearScene::TargetFor(int slot, Vec2 position) const {
    const NextViewer& view = _game.offers().listView[static_cast<std::size_t>(slot)];
    const float pitch = _board->Pitch();
    DropTarget target;
    target.center = _board->WorldToLocal(position) - Vec2(0, kLiftCells * pitch);
    if (view.listBlock.empty()) return target;
    const Vec2 anchor = target.center + BlockArt::BlockOffset(view.listBlock.front(),
                                                              BlockArt::BoundsOf(view.listBlock), pitch);
    const auto cell = _board->CellAt(anchor);
    if (cell && _game.CanPlace(slot, cell->row, cell->col)) target.anchor = cell;
    return target;
}

void LineClearScene::OnPressSlot(int slot, Vec2 position) {
    if (_dragSlot >= 0 || GameFrame::DialogInFront() || _game.state() != MainState::Ingame) return;
    if (_game.offers().listView[static_cast<std::size_t>(slot)].state != ViewerState::Show) return;
    _dragSlot = slot;
    _offers[slot]->SetHeld(true);
    OnMoveSlot(slot, position);
}

void LineClearScene::OnMoveSlot(int slot, Vec2 position) {
    if (slot != _dragSlot) return;
    const NextViewer& view = _game.offers().listView[static_cast<std::size_t>(slot)];
    const Color color = BlockArt::ColorOf(static_cast<int>(view.myType));
    const DropTarget target = TargetFor(slot, position);
    _board->SetDragged(&view.listBlock, color, target.center);
    if (!target.anchor) {
        _board->ClearPreview();
        return;
    }
    auto cells = _game.grid().Targets(view.listBlock, target.anchor->row, target.anchor->col);
    auto completing = _game.grid().WouldComplete(cells);
    _board->SetPreview(std::move(cells), std::move(completing), color);
}

void LineClearScene::OnReleaseSlot(int slot, Vec2 position) {
    if (slot != _dragSlot) return;
    _dragSlot = -1;
    OfferView* offer = _offers[slot];
    offer->SetHeld(false);
    _board->ClearDragged();
    _board->ClearPreview();
    const DropTarget target = TargetFor(slot, position);
    const NextViewer& view = _game.offers().listView[static_cast<std::size_t>(slot)];
    const float pitch = _board->Pitch();
    std::vector<Vec2> held;
    const PieceBounds bounds = BlockArt::BoundsOf(view.listBlock);
    for (const Offset& block : view.listBlock)
        held.push_back(target.center + BlockArt::BlockOffset(block, bounds, pitch));

    std::optional<MoveResult> move;
    if (target.anchor) move = _game.Place(slot, target.anchor->row, target.anchor->col);
    if (!move) {
        offer->StartReturn(offer->WorldToLocal(_board->LocalToWorld(target.center)), pitch);
        return;
    }
    _board->PlayMove(*move, held);
    PlayEffect(move->clear.lines > 0 ? _collectClip : _stopClip);
    if (move->newSet)
        for (OfferView* o : _offers) o->StartPop();
    if (move->gameOver)
        if (auto request = _game.TakeEndDialogRequest()) _frame->ShowEndCard(std::move(*request));
}

void LineClearScene::PlayEffect(const AudioClipPtr& clip) {
    if (Prefs::GetInt(Settings::kSound, 1) == 0) return;
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayEffectSound(clip, 0.8f);
}

void LineClearScene::OnLevelReplay() {
    _dragSlot = -1;
    for (OfferView* offer : _offers) offer->SetHeld(false);
    _board->ClearEffects();
    _game.OnExit();
    _game.NewGame();
    for (OfferView* offer : _offers) offer->StartPop();
    if (auto request = _game.TakeEndDialogRequest()) _frame->ShowEndCard(std::move(*request));
}

void LineClearScene::OnClickSound() {
    SoundMgr::PlayClick();
    Prefs::SetInt(Settings::kSound, Prefs::GetInt(Settings::kSound, 1) == 0 ? 1 : 0);
    RefreshSoundIcon();
}

void LineClearScene::RefreshSoundIcon() {
    style::SetIcon(*_btnSound,
                   Prefs::GetInt(Settings::kSound, 1) == 0 ? style::Icon::SoundOff : style::Icon::Sound);
}

}  // namespace qb::line_clear
