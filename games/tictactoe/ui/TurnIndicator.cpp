#include "games/tictactoe/ui/TurnIndicator.h"

#include <algorithm>

#include "games/tictactoe/ui/TicTacToeArt.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {
constexpr qb::Vec2 kCardSize{380, 170};
constexpr float kGlyphSide = 110;

class MarkGlyph : public Node {
  public:
    explicit MarkGlyph(const std::string& name) : Node(name) {}
    const char* TypeName() const override { return "Icon"; }
    std::string Text() const override { return symbol == TurnPlay::X ? "X" : "O"; }
    void Draw(Renderer& r) override { TicTacToeArt::DrawMark(r, symbol, size.x, tint.a); }
    TurnPlay symbol = TurnPlay::X;
};
}  // namespace

TurnIndicator::TurnIndicator() : Node("TurnIndicator") {
    _sides[0] = MakeSide(0);
    _sides[1] = MakeSide(1);
}

TurnIndicator::Side TurnIndicator::MakeSide(int index) {
    Side side;
    const std::string n = std::to_string(index + 1);
    side.card = style::AddCard(*this, "TurnIcon" + n, kCardSize);
    side.card->radius = style::kRadius;
    auto* glyph = side.card->Add<MarkGlyph>("Mark" + n);
    glyph->size = {kGlyphSide, kGlyphSide};
    glyph->position = {-kCardSize.x / 2 + 30 + kGlyphSide / 2, 0};
    side.glyph = glyph;
    side.name = style::AddLabel(*side.card, "TxtName" + n, "", style::kFontBody, style::kTextPrimary,
                                {kCardSize.x - kGlyphSide - 80, 80}, {kGlyphSide / 2 + 15, 0}, true);
    side.name->style.align = TextAlign::Left;
    return side;
}

void TurnIndicator::Set(const std::pair<std::string, std::string>& names, std::pair<TurnPlay, TurnPlay> icons,
                        std::optional<int> highlight) {
    const std::string* texts[2] = {&names.first, &names.second};
    const TurnPlay symbols[2] = {icons.first, icons.second};
    for (int i = 0; i < 2; ++i) {
        Side& side = _sides[i];
        side.name->SetText(*texts[i]);
        static_cast<MarkGlyph*>(side.glyph)->symbol = symbols[i];
        const bool lit = highlight && *highlight == i;
        side.card->opacity = lit || !highlight ? 1.0f : 0.5f;
        side.card->borderColor = lit ? TicTacToeArt::MarkColor(symbols[i]) : qb::Color::Clear();
        side.card->borderWidth = lit ? 8 : 0;
        side.card->scale = lit ? qb::Vec2{1.05f, 1.05f} : qb::Vec2{1, 1};
    }
}

void TurnIndicator::Layout() {
    const float gap = std::clamp(size.x - 2 * kCardSize.x - 60, 40.0f, 160.0f);
    const float cardY = -kHeight / 2 + kCardSize.y / 2 + 10;
    _sides[0].card->position = {-(kCardSize.x + gap) / 2, cardY};
    _sides[1].card->position = {(kCardSize.x + gap) / 2, cardY};
}

void TurnIndicator::Draw(Renderer& r) {
    // The divider between the two cards.
    const float cardY = -kHeight / 2 + kCardSize.y / 2 + 10;
    const float w = std::min(_dividerWidth, std::max(0.0f, size.x - 2 * kCardSize.x - 20));
    if (w > 0) r.FillRoundedRect({-w / 2, cardY - 5, w, 10}, 5, style::kDivider * tint);
}

}  // namespace qb::tictactoe
