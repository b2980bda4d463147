// Card faces in the colour-blind palettes: a face is drawn again for the palette in use (its picture path
// says which), so a change of palette shows on the next frame; backs and the classic faces, already apart
// for every player, stay as they are.
#include <gtest/gtest.h>

#include "games/solitaire/ui/CardArt.h"
#include "platform/ui/Image.h"
#include "shell/style/Palettes.h"

namespace qb::solitaire {
namespace {

TEST(CardArtPalette, FacesAreDrawnForThePaletteInUse) {
    const std::string face = "Sprites/Cards/Four Color/heart1", back = "Sprites/Cards/Backs/Blue";
    const struct {
        style::ColorBlindPalette palette;
        std::string seenFace;
    } cases[] = {{style::ColorBlindPalette::Off, face},
                 {style::ColorBlindPalette::RedGreen, face + "#rg"},
                 {style::ColorBlindPalette::BlueYellow, face + "#by"}};
    for (const auto& c : cases) {
        style::SetColorBlindPalette(c.palette);
        EXPECT_EQ(CardArt::SeenPath(face), c.seenFace);
        EXPECT_EQ(CardArt::SeenPath(back), back);
    }
    style::SetColorBlindPalette(style::ColorBlindPalette::Off);

    auto draw = [](const char* set, int suit, style::ColorBlindPalette palette) {
        Image out;
        CardArt::DrawFace(out, CardArt::Front(set), suit, 5, palette);
        return out.pixels;
    };
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_NE(draw("Four Color", suit, style::ColorBlindPalette::Off),
                  draw("Four Color", suit, style::ColorBlindPalette::RedGreen))
            << suit;
        EXPECT_EQ(draw("Classic", suit, style::ColorBlindPalette::Off),
                  draw("Classic", suit, style::ColorBlindPalette::BlueYellow))
            << suit;
    }
}

}  // namespace
}  // namespace qb::solitaire
