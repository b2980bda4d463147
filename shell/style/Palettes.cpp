#include "shell/style/Palettes.h"

#include <array>

#include "shell/style/Style.h"

namespace qb::style {

namespace {
ColorBlindPalette gPalette = ColorBlindPalette::Off;
int gSerial = 0;

// The usual colours are the games' own. The others were chosen by searching the sRGB cube for the set whose
// closest pair stays furthest apart seen normally and through the deficiency (and from the board under
// them), in an order that keeps the first few furthest apart (Block Fit), Ludo's and the four-colour suits'
// near their usual hues, so the seats' names still fit.
constexpr Color kLudoSeats[] = {Color::Hex(0x2563EB), Color::Hex(0xDC2626), Color::Hex(0x16A34A),
                                Color::Hex(0xEAB308)};
constexpr Color kLudoSeatsRedGreen[] = {Color::Hex(0x5544CC), Color::Hex(0x993311), Color::Hex(0x00AA88),
                                        Color::Hex(0xFFDD22)};
constexpr Color kLudoSeatsBlueYellow[] = {Color::Hex(0x4444BB), Color::Hex(0xDD1122), Color::Hex(0x44CC77),
                                          Color::Hex(0xFFCC77)};
constexpr Color kConnectFourPieces[] = {Color::Hex(0x2563EB), Color::Hex(0xDC2626)};
constexpr Color kTicTacToeMarks[] = {Color::Hex(0x0000FF), Color::Hex(0xFF0000)};
constexpr Color kCarromCoins[] = {Color::Hex(0xF4EBD6), Color::Hex(0x2A2623), Color::Hex(0xC4251D),
                                  Color::Hex(0x1E4E8C)};
constexpr Color kSolitaireSuits[] = {Color::Hex(0x1F2937), Color::Hex(0xC62828), Color::Hex(0x1F2937),
                                     Color::Hex(0xC62828)};
constexpr Color kSolitaireFourColor[] = {Color::Hex(0x1F2937), Color::Hex(0xC62828), Color::Hex(0x15803D),
                                         Color::Hex(0x1D4ED8)};
constexpr Color kSolitaireFourColorRedGreen[] = {Color::Hex(0x000011), Color::Hex(0x880000),
                                                 Color::Hex(0x228877), Color::Hex(0x2233EE)};
constexpr Color kSolitaireFourColorBlueYellow[] = {Color::Hex(0x002222), Color::Hex(0xFF0000),
                                                   Color::Hex(0x448855), Color::Hex(0x7722BB)};
constexpr Color kWordSearchFound[] = {Color::Hex(0xFF9900), Color::Hex(0x66AA77), Color::Hex(0x0099CC),
                                      Color::Hex(0xFF66AA), Color::Hex(0xAA00BB), Color::Hex(0xEE0000),
                                      Color::Hex(0x4455FF), Color::Hex(0xBBDD22)};
constexpr Color kWordSearchFoundRedGreen[] = {
    Color::Hex(0xDDBBFF), Color::Hex(0xEEFF00), Color::Hex(0x3322FF), Color::Hex(0x663311),
    Color::Hex(0x77FF99), Color::Hex(0xCC6688), Color::Hex(0xAA8800), Color::Hex(0x5555AA)};
constexpr Color kWordSearchFoundBlueYellow[] = {
    Color::Hex(0x22EEDD), Color::Hex(0xFF0000), Color::Hex(0x8866AA), Color::Hex(0xFF7711),
    Color::Hex(0x77BB66), Color::Hex(0x881199), Color::Hex(0x0055DD), Color::Hex(0xFFCC66)};
constexpr Color kBlockPuzzlePieces[] = {Color::Hex(0xFF4D5E), Color::Hex(0xFF9F1C), Color::Hex(0xFFD43B),
                                        Color::Hex(0x40C057), Color::Hex(0x22C7C7), Color::Hex(0x4C8DFF),
                                        Color::Hex(0x9B5DE5), Color::Hex(0xF15BB5)};
constexpr Color kBlockPuzzlePiecesRedGreen[] = {
    Color::Hex(0xFFFF00), Color::Hex(0x556611), Color::Hex(0x7744EE), Color::Hex(0xDD3377),
    Color::Hex(0x77EEAA), Color::Hex(0x99AAFF), Color::Hex(0xCC8811), Color::Hex(0x33AA99)};
constexpr Color kBlockPuzzlePiecesBlueYellow[] = {
    Color::Hex(0xDD55EE), Color::Hex(0x666611), Color::Hex(0xAA00AA), Color::Hex(0x77AA22),
    Color::Hex(0x44FFCC), Color::Hex(0xFF0000), Color::Hex(0xFFDD00), Color::Hex(0x4455FF)};
constexpr Color kBlockFitPieces[] = {Color::Hex(0xFF6666), Color::Hex(0x1177CC), Color::Hex(0xFFAA55),
                                     Color::Hex(0x11AA66), Color::Hex(0x9977FF), Color::Hex(0xFF66BB),
                                     Color::Hex(0x00CCEE), Color::Hex(0x77DD00), Color::Hex(0xEE6611),
                                     Color::Hex(0x5555CC), Color::Hex(0x22CCBB), Color::Hex(0xCC1144),
                                     Color::Hex(0xBB11EE), Color::Hex(0x66AAEE), Color::Hex(0xBB8800)};
constexpr Color kBlockFitPiecesRedGreen[] = {
    Color::Hex(0xBBEE33), Color::Hex(0x0033FF), Color::Hex(0xEEBBFF), Color::Hex(0x993344),
    Color::Hex(0x119988), Color::Hex(0x889900), Color::Hex(0x66EEBB), Color::Hex(0x2288AA),
    Color::Hex(0x115599), Color::Hex(0x6666FF), Color::Hex(0x55BBBB), Color::Hex(0xCC88FF),
    Color::Hex(0xBB1100), Color::Hex(0x66CC66), Color::Hex(0x559966)};
constexpr Color kBlockFitPiecesBlueYellow[] = {
    Color::Hex(0xAA0011), Color::Hex(0x11EEFF), Color::Hex(0xFF99CC), Color::Hex(0x118877),
    Color::Hex(0x664499), Color::Hex(0x77AA00), Color::Hex(0xBB66EE), Color::Hex(0xCCCC33),
    Color::Hex(0x8877AA), Color::Hex(0x775522), Color::Hex(0xEE0044), Color::Hex(0x00BB88),
    Color::Hex(0xFF44CC), Color::Hex(0x99DD88), Color::Hex(0xBB22AA)};

// The light and the dark card (Style.h's surfaces) under the found words.
constexpr Color kWordSearchCards[] = {kLightRoles.surface, kDarkRoles.surface};
// The board and its empty cells, and the screen's light and dark backgrounds under the offered pieces.
constexpr Color kBlockPuzzleBoard[] = {Color::Hex(0x1E2A4A),   Color::Hex(0x2A3A63),
                                       kLightRoles.background, kLightRoles.backgroundBottom,
                                       kDarkRoles.background,  kDarkRoles.backgroundBottom};
// The empty cells, the blocked ones and the board.
constexpr Color kBlockFitBoard[] = {Color::Hex(0xE3E8F0), Color::Hex(0x475569), Color::Hex(0xFFFFFF)};

struct RoleSets {
    std::span<const Color> off, redGreen, blueYellow;
};

template <std::size_t N>
constexpr RoleSets Same(const Color (&colors)[N]) {
    return {colors, colors, colors};
}

const std::array<RoleSets, static_cast<std::size_t>(PaletteRole::Count)> kRoles = {{
    {kLudoSeats, kLudoSeatsRedGreen, kLudoSeatsBlueYellow},
    // These already stay apart under both deficiencies (the colour test says by how much).
    Same(kConnectFourPieces),
    Same(kTicTacToeMarks),
    Same(kCarromCoins),
    Same(kSolitaireSuits),
    {kSolitaireFourColor, kSolitaireFourColorRedGreen, kSolitaireFourColorBlueYellow},
    {kWordSearchFound, kWordSearchFoundRedGreen, kWordSearchFoundBlueYellow},
    {kBlockPuzzlePieces, kBlockPuzzlePiecesRedGreen, kBlockPuzzlePiecesBlueYellow},
    {kBlockFitPieces, kBlockFitPiecesRedGreen, kBlockFitPiecesBlueYellow},
}};
}  // namespace

ColorBlindPalette CurrentColorBlindPalette() {
    return gPalette;
}

void SetColorBlindPalette(ColorBlindPalette palette) {
    if (palette == gPalette) return;
    gPalette = palette;
    ++gSerial;
}

int PaletteSerial() {
    return gSerial;
}

const char* PaletteTag(ColorBlindPalette palette) {
    switch (palette) {
        case ColorBlindPalette::RedGreen:
            return "rg";
        case ColorBlindPalette::BlueYellow:
            return "by";
        case ColorBlindPalette::Off:
            break;
    }
    return "";
}

std::span<const Color> PaletteColors(PaletteRole role, ColorBlindPalette palette) {
    const auto index = static_cast<std::size_t>(role);
    if (index >= kRoles.size()) return {};
    const RoleSets& sets = kRoles[index];
    switch (palette) {
        case ColorBlindPalette::RedGreen:
            return sets.redGreen;
        case ColorBlindPalette::BlueYellow:
            return sets.blueYellow;
        case ColorBlindPalette::Off:
            break;
    }
    return sets.off;
}

std::span<const Color> PaletteColors(PaletteRole role) {
    return PaletteColors(role, gPalette);
}

Color PaletteColor(PaletteRole role, int index) {
    const std::span<const Color> colors = PaletteColors(role);
    if (colors.empty()) return Color::Black();
    const int n = static_cast<int>(colors.size());
    return colors[static_cast<std::size_t>(((index % n) + n) % n)];
}

PaletteView ViewOf(PaletteRole role) {
    switch (role) {
        case PaletteRole::LudoSeats:
            return {"Ludo seats", 1, {}, {}, true};
        case PaletteRole::ConnectFourPieces:
            return {"Connect Four pieces", 1, {}, {}, true};
        case PaletteRole::TicTacToeMarks:
            return {"Tic-tac-toe marks", 1, {}, {}, true};
        case PaletteRole::CarromCoins:
            return {"Carrom coins and striker", 1, {}, {}, true};
        case PaletteRole::SolitaireSuits:
            return {"Solitaire suits", 1, {}, {}, true};
        case PaletteRole::SolitaireFourColor:
            return {"Solitaire four-colour suits", 1, {}, {}, true};
        case PaletteRole::WordSearchFound:
            return {"Word Search found words", kFoundWordAlpha, kWordSearchCards, {}, false};
        case PaletteRole::BlockPuzzlePieces:
            return {"Block Puzzle pieces", 1, {}, kBlockPuzzleBoard, false};
        case PaletteRole::BlockFitPieces:
            return {"Block Fit pieces", 1, {}, kBlockFitBoard, false};
        case PaletteRole::Count:
            break;
    }
    return {"", 1, {}, {}, false};
}

}  // namespace qb::style
