#pragma once
// The colours that tell players, pieces and found words apart, per game, in three sets: the usual one and
// one each for red-green and blue-yellow colour blindness. A game asks for its role's colours when it
// draws, so a change of the setting shows at once; the shapes and symbols paired with the colours stay.
// Every set is checked in tests/PalettesTest.cpp to stay apart under a simulation of its deficiency.
#include <span>

#include "platform/core/Geometry.h"

namespace qb::style {

// The settings' choice (ColorBlindPalette in shell/data/ComfortSettings.h), as the style keeps it.
enum class ColorBlindPalette : int { Off = 0, RedGreen = 1, BlueYellow = 2 };

// The palette in use. The settings set it at start-up and on every change.
ColorBlindPalette CurrentColorBlindPalette();
void SetColorBlindPalette(ColorBlindPalette palette);
// Rises on every change, for pictures drawn once and kept (card faces).
int PaletteSerial();
// A short tag of the palette for picture paths: "" (off), "rg", "by".
const char* PaletteTag(ColorBlindPalette palette);

enum class PaletteRole : int {
    LudoSeats,           // blue, red, green, yellow
    ConnectFourPieces,   // blue, red
    TicTacToeMarks,      // X, O
    CarromCoins,         // white, black, the queen, the striker's rings
    SolitaireSuits,      // classic faces: spade, heart, club, diamond
    SolitaireFourColor,  // four-colour faces: spade, heart, club, diamond
    WordSearchFound,     // found-word highlights, drawn at kFoundWordAlpha over the grid's card
    BlockPuzzlePieces,   // on the dark board
    BlockFitPieces,      // one per piece of a level, in its order
    Count
};

inline constexpr float kFoundWordAlpha = 0.42f;

std::span<const Color> PaletteColors(PaletteRole role, ColorBlindPalette palette);
std::span<const Color> PaletteColors(PaletteRole role);  // of the palette in use
// One colour of the role in use; the index wraps.
Color PaletteColor(PaletteRole role, int index);

// How the role's colours are seen, for the colour test.
struct PaletteView {
    const char* name;
    float alpha = 1;                    // drawn at this opacity over each colour of `under` ...
    std::span<const Color> under;       // ... (none: opaque), and then kept apart from that bare colour too
    std::span<const Color> neighbours;  // opaque colours: the boards and backgrounds they must stand out on
    bool players = false;               // a few colours that tell players apart (a stricter threshold)
};
PaletteView ViewOf(PaletteRole role);

}  // namespace qb::style
