#include "shell/dialogs/DialogEnd.h"

#include <cctype>
#include <cmath>

#include "platform/render/Renderer.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/bus/ObserverParam.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/DialogAnimationFade.h"
#include "shell/dialogs/EndBadge.h"
#include "shell/style/Style.h"

namespace qb {

namespace {

constexpr Vec2 kCardSize{880, 860};
constexpr Vec2 kButtonSize{360, style::kControlHeight};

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

    const float top = -kCardSize.y / 2;
    _background = panel->Add<Panel>("Background", EndBadge::Top(EndBadge::Kind::Win), 40);
    _background->size = {kCardSize.x - 48, 360};
    _background->position = {0, top + 24 + 180};
    _badge = _background->Add<EndBadge>();
    _badge->size = {150, 150};
    _badge->position = {0, -70};
    _txtTitle =
        style::AddLabel(*_background, "Title", "", 92, style::kTextOnAccent, {760, 120}, {0, 100}, true);
    _txtTitle->shadow = Color(0, 0, 0, 0.25f);

    _txtMiddle = style::AddLabel(*panel, "TxtMiddle", "", style::kFontHeading, style::kTextPrimary,
                                 {780, 170}, {0, top + 500}, true);
    _txtMiddle->style.wrap = true;

    const float buttonsY = kCardSize.y / 2 - 130;
    _btnHome = AddDialogButton(*panel, "BtnHome", "Home", style::ButtonKind::Secondary, kButtonSize,
                               {-200, buttonsY});
    _btnReplay = AddDialogButton(*panel, "BtnReplay", "Replay", style::ButtonKind::Primary, kButtonSize,
                                 {200, buttonsY});
    _btnNext =
        AddDialogButton(*panel, "BtnNext", "Next", style::ButtonKind::Positive, kButtonSize, {200, buttonsY});
    _btnNext->SetActive(false);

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
    static_cast<EndBadge*>(_badge)->SetKind(kind);
    _background->color = EndBadge::Top(kind);
    _background->gradientBottom = EndBadge::Bottom(kind);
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
