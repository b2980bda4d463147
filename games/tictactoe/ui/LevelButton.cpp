#include "games/tictactoe/ui/LevelButton.h"

#include "games/tictactoe/ui/TicTacToeArt.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {

constexpr qb::Color kLocked = qb::Color::Hex(0xCBD5E1);
constexpr qb::Color kNormal = qb::Color::Hex(0x15803D);
constexpr qb::Color kCurrent = qb::Color::Hex(0x2563EB);
constexpr qb::Color kUnavailable = qb::Color::Hex(0xE5E7EB);
constexpr qb::Color kLockGlyph = qb::Color::Hex(0x475569);
// The dark theme's: a locked or missing level is a dark slate disc (a pale one glares), its lock and
// board size in a pale grey.
constexpr qb::Color kLockedDark = qb::Color::Hex(0x334155);
constexpr qb::Color kUnavailableDark = qb::Color::Hex(0x2B3544);
constexpr qb::Color kLockGlyphDark = qb::Color::Hex(0xD1D9E4);

qb::Color LockGlyph() {
    return style::Themed(kLockGlyph, kLockGlyphDark);
}

class Padlock : public Node {
  public:
    Padlock() : Node("Lock") {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override { TicTacToeArt::DrawPadlock(r, size.x / 2, LockGlyph() * tint); }
};

class TypeIcon : public Node {
  public:
    TypeIcon() : Node("TypeIcon") {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        r.FillCircle({0, 0}, size.x / 2, style::kSurface * tint);
        r.StrokeCircle({0, 0}, size.x / 2, 4, style::kDivider * tint);
        TicTacToeArt::DrawLevelIcon(r, icon, size.x * 0.28f, style::kTextSecondary * tint);
    }
    LevelTypeIcon icon = LevelTypeIcon::Normal;
};

int Slot(LevelButtonState state) {
    return static_cast<int>(state);
}

}  // namespace

LevelButton::LevelButton(int level)
    : Button("Level_" + std::to_string(level), qb::Color::Clear(), kDiameter / 2), Level(level) {
    size = {kDiameter, kDiameter};
    const char* names[4] = {"BgLocked", "BgNormal", "BgCurrent", "BgUnavailable"};
    const qb::Color colors[4] = {style::Themed(kLocked, kLockedDark), kNormal, kCurrent,
                                 style::Themed(kUnavailable, kUnavailableDark)};
    for (int i = 0; i < 4; ++i) {
        _bg[i] = Add<Panel>(names[i], colors[i], kDiameter / 2);
        _bg[i]->size = size;
        _bg[i]->shadowColor = style::kShadow;
        _bg[i]->shadowBlur = 18;
        _bg[i]->shadowOffset = {0, 8};
    }
    _bg[Slot(LevelButtonState::Current)]->borderColor = qb::Color::Hex(0xFACC15);
    _bg[Slot(LevelButtonState::Current)]->borderWidth = 10;
    _bg[Slot(LevelButtonState::Unavailable)]->borderColor = style::kDivider;
    _bg[Slot(LevelButtonState::Unavailable)]->borderWidth = 6;
    _title = style::AddLabel(*this, "TxtTitle", "", 76, style::kTextOnAccent, {170, 100}, {0, -14}, true);
    _type = style::AddLabel(*this, "TxtType", "", 30, style::kTextOnAccent, {170, 44}, {0, 52}, true);
    _lock = Add<Padlock>();
    _lock->size = {80, 80};
    _lock->position = {0, -14};
    _icon = Add<TypeIcon>();
    _icon->size = {70, 70};
    _icon->position = {kDiameter / 2 - 22, -kDiameter / 2 + 22};
}

void LevelButton::SetTitle(const std::string& text) {
    _title->SetText(text);
    _title->SetActive(!text.empty());
    _lock->SetActive(text.empty());
}

void LevelButton::SetAction(std::function<void()> action) {
    RemoveAllListeners();
    AddListener(std::move(action));
}

void LevelButton::Apply(const LevelButtonData& data) {
    Level = data.Level;
    _state = data.state;
    for (int i = 0; i < 4; ++i) _bg[i]->SetActive(i == Slot(data.state));
    const bool unavailable = data.state == LevelButtonState::Unavailable;
    const bool locked = data.state == LevelButtonState::Locked;
    if (unavailable) {
        // A broken level file: no number to play and no lock to earn; a dash says it is missing.
        _title->SetText("-");
        _title->SetActive(true);
        _title->color = style::kTextSecondary;
        _lock->SetActive(false);
    } else {
        _title->color = style::kTextOnAccent;
        SetTitle(data.title);
    }
    _type->SetText(data.typeLabel);
    _type->color = locked ? LockGlyph() : style::kTextOnAccent;
    static_cast<TypeIcon*>(_icon)->icon = data.icon;
    _icon->SetActive(!unavailable);
    position = {data.x, 0};
}

}  // namespace qb::tictactoe
