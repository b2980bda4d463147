#include "shell/dialogs/DialogEnd.h"

#include <cctype>
#include <cmath>

#include "platform/render/Renderer.h"
#include "shell/dialogs/DialogAnimationFade.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/bus/Observer.h"
#include "shell/bus/ObserverParam.h"
#include "shell/style/Style.h"

namespace qb {

namespace {

constexpr Vec2 kCardSize{880, 860};
constexpr Vec2 kButtonSize{360, style::kControlHeight};
constexpr Color kWinTop = Color::Hex(0x16A34A), kWinBottom = Color::Hex(0x166534);
constexpr Color kLoseTop = Color::Hex(0x475569), kLoseBottom = Color::Hex(0x1E293B);
constexpr Color kStar = Color::Hex(0xFACC15);

// The badge on the end background: a star for a win, two bars for a draw, a cross for a loss.
class EndBadge : public Node {
  public:
    enum class Kind { Win, Draw, Lose };
    EndBadge() : Node("Badge") {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        const float s = std::min(size.x, size.y) / 2;
        r.FillCircle({0, 0}, s, Color(1, 1, 1, 0.22f) * tint);
        const Color c = (kind == Kind::Win ? kStar : Color::White()) * tint;
        switch (kind) {
            case Kind::Win: {
                constexpr float kPi = 3.14159265f;
                Vec2 outer[5], inner[5];
                for (int i = 0; i < 5; ++i) {
                    float a = -kPi / 2 + i * 2 * kPi / 5;
                    outer[i] = Vec2(std::cos(a), std::sin(a)) * (s * 0.72f);
                    inner[i] = Vec2(std::cos(a + kPi / 5), std::sin(a + kPi / 5)) * (s * 0.3f);
                }
                r.FillPolygon(inner, c);
                for (int i = 0; i < 5; ++i) {
                    Vec2 tip[3] = {inner[(i + 4) % 5], outer[i], inner[i]};
                    r.FillPolygon(tip, c);
                }
                break;
            }
            case Kind::Draw:
                r.FillRoundedRect({-s * 0.45f, -s * 0.28f, s * 0.9f, s * 0.18f}, s * 0.09f, c);
                r.FillRoundedRect({-s * 0.45f, s * 0.1f, s * 0.9f, s * 0.18f}, s * 0.09f, c);
                break;
            case Kind::Lose:
                r.DrawLine({-s * 0.32f, -s * 0.32f}, {s * 0.32f, s * 0.32f}, s * 0.18f, c);
                r.DrawLine({-s * 0.32f, s * 0.32f}, {s * 0.32f, -s * 0.32f}, s * 0.18f, c);
                break;
        }
    }
    Kind kind = Kind::Win;
};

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
    _background = panel->Add<Panel>("Background", kWinTop, 40);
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

void DialogEnd::SetBackground(bool win, Color topColor, Color bottomColor) {
    _winBackground = win;
    _background->color = topColor;
    _background->gradientBottom = bottomColor;
}

void DialogEnd::OnSetup(const DialogParam* param) {
    const auto* end = dynamic_cast<const DialogEndParam*>(param);
    _param = end ? *end : DialogEndParam{};
    if (!end) Log::Warning("DialogEnd", "shown without a DialogEndParam; showing a draw");
    _typeShow = _param.typeShow;
    _btnNext->SetActive(false);
    _btnReplay->SetActive(true);

    auto* badge = static_cast<EndBadge*>(_badge);
    switch (_param.endState) {
        case EnumDialogEndState::Draw:
            _txtTitle->SetText("DRAW");
            SetBackground(true, style::kAccent, style::kAccentDark);
            badge->kind = EndBadge::Kind::Draw;
            break;
        case EnumDialogEndState::WinNext:
            _btnNext->SetActive(true);
            _btnReplay->SetActive(false);
            [[fallthrough]];
        case EnumDialogEndState::WinReplay:
            _txtTitle->SetText("YOU WIN!");
            SetBackground(true, kWinTop, kWinBottom);
            badge->kind = EndBadge::Kind::Win;
            break;
        case EnumDialogEndState::Lose:
        case EnumDialogEndState::LoseNext:
            _txtTitle->SetText("GAME OVER");
            SetBackground(false, kLoseTop, kLoseBottom);
            badge->kind = EndBadge::Kind::Lose;
            break;
    }
    if (_param.typeShow == EnumDialogEndTypeShow::Text && !_param.title.empty()) _txtTitle->SetText(_param.title);
    // Never a stale text from an earlier showing: other show types get the template's own (empty) text.
    _txtMiddle->SetText(MiddleText(_param));
}

void DialogEnd::OnClickHome() {
    if (!TryAnswer()) return;
    HideSelf([] { Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu); });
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
