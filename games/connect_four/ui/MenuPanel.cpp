#include "games/connect_four/ui/MenuPanel.h"

#include <algorithm>

#include "games/connect_four/ui/PieceArt.h"
#include "platform/render/Renderer.h"
#include "shell/frame/PlayWords.h"
#include "shell/style/Style.h"

namespace qb::connect_four {

namespace {
constexpr Vec2 kCardSize{860, 900};
constexpr Vec2 kButtonSize{640, style::kControlHeight};

// The two sides with their symbols, so the menu already says who plays what.
class MenuIllustration : public Node {
  public:
    MenuIllustration() : Node("Illustration") {}
    void Draw(Renderer& r) override {
        const float radius = size.y / 2;
        PieceArt::DrawPiece(r, {-radius * 1.15f, 0}, radius, Piece::Blue);
        PieceArt::DrawPiece(r, {radius * 1.15f, 0}, radius, Piece::Red);
    }
};

}  // namespace

MenuPanel::MenuPanel() : Node("Menu") {
    SetStretch();
    _scrim = Add<Panel>("Scrim", style::kScrim.WithAlpha(0.35f));
    _scrim->SetStretch();
    _scrim->interactive = true;  // presses stop here while the menu is up

    _card = style::AddCard(*this, "MenuCard", kCardSize);
    const float top = -kCardSize.y / 2;
    style::AddLabel(*_card, "Title", "Connect Four", style::kFontTitle, style::kTextPrimary, {760, 110},
                    {0, top + 110}, true);
    style::AddLabel(*_card, "Subtitle", "Line up four in a row to win", style::kFontBody,
                    style::kTextSecondary, {760, 70}, {0, top + 200});
    auto* illustration = _card->Add<MenuIllustration>();
    illustration->size = {300, 130};
    illustration->position = {0, top + 330};

    _btnComputer = style::AddButton(*_card, "BtnComputer", "Play vs Computer", style::ButtonKind::Primary,
                                    kButtonSize, {0, top + 520});
    _txtDifficulty = style::AddLabel(*_card, "TxtDifficulty", "", style::kFontSmall, style::kTextSecondary,
                                     {640, 56}, {0, top + 630});
    _btnTwoPlayers = style::AddButton(*_card, "BtnTwoPlayers", "Two Players", style::ButtonKind::Positive,
                                      kButtonSize, {0, top + 770});
    SetDifficulty(1);
}

void MenuPanel::SetDifficulty(int difficulty) {
    _txtDifficulty->SetText(std::string("Computer strength: ") + DifficultyName(difficulty));
}

void MenuPanel::Layout() {
    // Narrow canvases shrink the card rather than cut it.
    const float fit = std::min(1.0f, (size.x - 2 * style::kSpacing) / kCardSize.x);
    _card->scale = {fit, fit};
}

}  // namespace qb::connect_four
