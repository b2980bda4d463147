#include "shell/dialogs/DialogEnd.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/render/Renderer.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/bus/ObserverParam.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/DialogAnimationFade.h"
#include "shell/dialogs/EndBadge.h"
#include "shell/dialogs/EndCardLayout.h"
#include "shell/style/Style.h"

namespace qb {

namespace {

constexpr Vec2 kCardSize{EndCardLayout::kWidth, EndCardLayout::kHeight};
constexpr Vec2 kButtonSize = EndCardLayout::kButtonSize;
constexpr float kExtraRowAbove = 165;  // the game's own buttons, above Home and Replay

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

ConfigParamReplayMiniGame ReplayParam() {
    return ConfigParamReplayMiniGame(GameSettingMgr::NameMiniGame, GameSettingMgr::GameType,
                                     GameSettingMgr::LevelNumber);
}

}  // namespace

DialogEnd::DialogEnd() : BaseDialog(DialogIndex::DialogEnd) {
    Panel* panel = BuildCard(kCardSize);
    // Replacing or being replaced, the end dialog cross-fades as a whole.
    baseDialogAnimation = std::make_unique<BaseDialogAnimFade>(this);

    // The places every end panel shares (EndCardLayout), the games' own panels among them.
    _band = EndCardLayout::AddBand(*panel, kCardSize.y);
    _background = _band.background;
    _badge = _band.badge;
    _txtTitle = _band.title;
    _txtMiddle = EndCardLayout::AddLine(*panel, kCardSize.y, "TxtMiddle");

    const Vec2 left = EndCardLayout::LeftButton(kCardSize.y), right = EndCardLayout::RightButton(kCardSize.y);
    _btnHome = AddDialogButton(*panel, "BtnHome", "Home", style::ButtonKind::Secondary, kButtonSize, left);
    _btnReplay =
        AddDialogButton(*panel, "BtnReplay", "Replay", style::ButtonKind::Primary, kButtonSize, right);
    _btnNext = AddDialogButton(*panel, "BtnNext", "Next", style::ButtonKind::Positive, kButtonSize, right);
    _btnNext->SetActive(false);

    for (int i = 0; i < kMaxExtraButtons; ++i) {
        Button* extra = AddDialogButton(*panel, "BtnExtra", "", style::ButtonKind::Secondary, kButtonSize,
                                        {0, left.y - kExtraRowAbove});
        extra->AddListener([this, i] {
            if (i >= static_cast<int>(_param.extraButtons.size()) || !TryAnswer()) return;
            HideSelf([click = _param.extraButtons[i].onClick] {
                if (click) click();
            });
        });
        extra->SetActive(false);
        _extras.push_back(extra);
    }

    _btnHome->AddListener([this] { OnClickHome(); });
    backButton = _btnHome;
    _btnReplay->AddListener([this] { OnClickReplay(); });
    _btnNext->AddListener([this] { OnClickNext(); });
}

std::string DialogEnd::MiddleText(const DialogEndParam& param) {
    if (param.typeShow == EnumDialogEndTypeShow::Text) return param.line;
    if (param.typeShow != EnumDialogEndTypeShow::None || param.txtShow.empty()) return {};
    return Upper(param.txtShow.front());
}

void DialogEnd::SetLook(Look look) {
    _look = look;
    const EndBadge::Kind kind = look == Look::Win    ? EndBadge::Kind::Win
                                : look == Look::Draw ? EndBadge::Kind::Draw
                                                     : EndBadge::Kind::Lose;
    EndCardLayout::SetKind(_band, kind);
}

void DialogEnd::OnSetup(const DialogParam* param) {
    const auto* end = dynamic_cast<const DialogEndParam*>(param);
    _param = end ? *end : DialogEndParam{};
    if (!end) Log::Warning("DialogEnd", "shown without a DialogEndParam; showing a draw");
    _typeShow = _param.typeShow;
    _btnNext->SetActive(false);
    _btnReplay->SetActive(true);

    switch (_param.endState) {
        case EnumDialogEndState::Draw:
            _txtTitle->SetText("DRAW");
            SetLook(Look::Draw);
            break;
        case EnumDialogEndState::WinNext:
            _btnNext->SetActive(true);
            _btnReplay->SetActive(false);
            [[fallthrough]];
        case EnumDialogEndState::WinReplay:
            _txtTitle->SetText("YOU WIN!");
            SetLook(Look::Win);
            break;
        case EnumDialogEndState::Lose:
        case EnumDialogEndState::LoseNext:
            _txtTitle->SetText("GAME OVER");
            SetLook(Look::Lose);
            break;
    }
    if (_param.typeShow == EnumDialogEndTypeShow::Text && !_param.title.empty())
        _txtTitle->SetText(_param.title);
    // Never a stale text from an earlier showing: other show types get the template's own (empty) text.
    _txtMiddle->SetText(MiddleText(_param));
    SetUpExtraButtons();
}

void DialogEnd::SetUpExtraButtons() {
    const int count = std::min(kMaxExtraButtons, static_cast<int>(_param.extraButtons.size()));
    if (static_cast<int>(_param.extraButtons.size()) > count)
        Log::Warning("DialogEnd", "more than three buttons of the game's own; the rest are left out");
    const float width =
        count > 0 ? std::min(kButtonSize.x, (kCardSize.x - 120 - 40.0f * (count - 1)) / count) : 0;
    for (int i = 0; i < kMaxExtraButtons; ++i) {
        Button* extra = _extras[i];
        extra->SetActive(i < count);
        if (i >= count) continue;
        extra->SetName(_param.extraButtons[i].name);
        extra->label()->SetText(_param.extraButtons[i].text);
        extra->size = {width, kButtonSize.y};
        extra->position.x = (i - (count - 1) / 2.0f) * (width + 40);
    }
    // A row of the game's own buttons makes the card taller, between the line and Home / Replay; the band,
    // the line and the bottom row keep their places from the card's edges.
    const float height = kCardSize.y + (count > 0 ? kExtraRowAbove : 0);
    card()->size.y = height;
    _background->position.y =
        EndCardLayout::Top(height) + EndCardLayout::kBandInset + EndCardLayout::kBandHeight / 2;
    _txtMiddle->position = EndCardLayout::Line(height);
    const float buttonsY = EndCardLayout::LeftButton(height).y;
    for (Button* b : {_btnHome, _btnReplay, _btnNext}) b->position.y = buttonsY;
    for (Button* extra : _extras) extra->position.y = buttonsY - kExtraRowAbove;
}

void DialogEnd::OnClickHome() {
    if (!TryAnswer()) return;
    HideSelf([] { Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu); });
}

void DialogEnd::OnBackKey() {
    if (!_param.onBack) return BaseDialog::OnBackKey();
    if (!TryAnswer()) return;
    HideSelf([up = _param.onBack] { up(); });
}

void DialogEnd::OnClickReplay() {
    if (!TryAnswer()) return;
    const char* topic = _param.endState == EnumDialogEndState::LoseNext
                            ? GameEventsConfig::OnPlayNextLevelMiniGame
                            : GameEventsConfig::OnReplayMiniGame;
    HideSelf([topic, replay = ReplayParam()] { Observer::Main().Notify(topic, replay); });
}

void DialogEnd::OnClickNext() {
    if (!TryAnswer()) return;
    HideSelf([replay = ReplayParam()] {
        Observer::Main().Notify(GameEventsConfig::OnPlayNextLevelMiniGame, replay);
    });
}

}  // namespace qb
