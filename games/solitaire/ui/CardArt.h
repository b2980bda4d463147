#pragma once
// The look of the cards, drawn procedurally and cached by picture path: faces of every front set under
// "Sprites/Cards/<set>/<suit><rank>", backs under "Sprites/Cards/Backs/<name>". A face picture holds the
// card, the corner suit and the big centre mark; the rank itself is drawn as text over it so it stays sharp
// at any size. Also the table backgrounds, the empty-slot marks and the hub tile's icon.
#include <string>
#include <vector>

#include "games/solitaire/LooksManager.h"
#include "platform/core/Geometry.h"
#include "shell/style/Palettes.h"

namespace qb {
class Renderer;
struct Image;
}  // namespace qb

namespace qb::solitaire {

struct FrontSet {
    std::string name;
    Color paper, edge;
    style::PaletteRole suits;  // spade, heart, club, diamond in the shared palettes
};

struct BackTheme {
    std::string name;
    Color base, pattern, frame;
};

struct BackgroundTheme {
    std::string name;
    Color top, bottom;
};

class CardArt {
  public:
    static constexpr int kPictureWidth = 200;
    static constexpr int kPictureHeight = 280;
    static constexpr Color kHubTile = Color::Hex(0x15803D);

    static const std::vector<FrontSet>& FrontSets();
    static const std::vector<BackTheme>& Backs();
    static const std::vector<BackgroundTheme>& Backgrounds();
    static const FrontSet& Front(const std::string& name);  // the first set for an unknown name
    static const BackgroundTheme& Background(const std::string& name);

    // Suit mark of `suit` (0 spade .. 3 diamond) filling a square of half size `radius`.
    static void DrawSuit(Renderer& r, int suit, Vec2 centre, float radius, Color color);
    static void DrawFace(Image& out, const FrontSet& set, int suit, int rank,
                         style::ColorBlindPalette palette = style::ColorBlindPalette::Off);
    // The ink of a suit (0 spade .. 3 diamond) of a set in a palette.
    static Color SuitInk(const FrontSet& set, int suit, style::ColorBlindPalette palette);
    // The picture of a face as the palette in use draws it: a face path gets the palette's tag ("#rg"), so
    // a change of palette draws new faces instead of reusing the kept ones. Other paths stay as they are.
    static std::string SeenPath(const std::string& path);
    static void DrawBack(Image& out, const BackTheme& back);
    // Rank letters over a face picture of `size` centred on (0, 0), tinted like the picture.
    static void DrawRank(Renderer& r, const FrontSet& set, int suit, int rank, Vec2 size, Color tint);
    static void DrawHubIcon(Renderer& r, float extent);
    static void RegisterPictures();
    // The themes on offer, as the player's looks manager needs them.
    static LooksManager MakeLooks();
    // Every picture a table with these looks shows: the back and the 52 faces.
    static std::vector<std::string> PicturePaths(const CardVisualData& looks);
    static const char* RankText(int rank);
};

}  // namespace qb::solitaire
