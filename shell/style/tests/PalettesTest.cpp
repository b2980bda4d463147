// The colour test: every game's colours stay apart, seen normally and through a simulation of the deficiency
// their palette is for. Thresholds in CIEDE2000 (shell/README.md): player colours at least 20 apart,
// larger sets (found words, puzzle pieces) at least 10, and those also 10 from the board, card or screen
// under them, light and dark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/style/Palettes.h"
#include "shell/style/tests/ColorVisionModel.h"

namespace qb::style {
namespace {

using testing::DeltaE2000;
using testing::Simulate;
using testing::ToLab;
using testing::Vision;

constexpr double kPlayersApart = 20;
constexpr double kSetApart = 10;
constexpr double kBoardApart = 10;

TEST(ColorDifference, MatchesPublishedCiede2000Pairs) {
    struct Case {
        testing::Lab x, y;
        double expected;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DeltaE2000(c.x, c.y), c.expected, 1e-4);
        EXPECT_NEAR(DeltaE2000(c.y, c.x), c.expected, 1e-4);
    }
}

TEST(ColorVisionSimulation, KeepsWhatTheDichromatSharesAndMergesWhatTheyConfuse) {
    auto apart = [](Color a, Color b, Vision v) {
        return DeltaE2000(ToLab(Simulate(a, v)), ToLab(Simulate(b, v)));
    };
    for (Vision v : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
        SCOPED_TRACE(testing::VisionName(v));
        // Greys are seen as they are, and a simulated colour is already on the dichromat's plane.
        for (float grey : {0.0f, 0.2f, 0.5f, 1.0f})
            EXPECT_LT(apart({grey, grey, grey}, {grey, grey, grey}, v), 0.5);
        for (Color c :
             {Color::Hex(0xDC2626), Color::Hex(0x16A34A), Color::Hex(0x7C3AED), Color::Hex(0x0EA5E9)})
            EXPECT_LT(DeltaE2000(ToLab(Simulate(Simulate(c, v), v)), ToLab(Simulate(c, v))), 0.5);
    }
    const auto same = [&](Color c, Vision v) { return apart(c, Simulate(c, v), Vision::Normal); };
    // The anchors of each plane stay.
    for (Vision v : {Vision::Protanopia, Vision::Deuteranopia}) {
        EXPECT_LT(same({0, 0, 1}, v), 0.5);
        EXPECT_LT(same({1, 1, 0}, v), 1.0);
    }
    EXPECT_LT(same({1, 0, 0}, Vision::Tritanopia), 0.5);
    EXPECT_LT(same({0, 1, 1}, Vision::Tritanopia), 0.5);
    // Red against green collapses for the red-green deficiencies and not for blue-yellow; blue against
    // green the other way round.
    const Color red = Color::Hex(0xD03030), green = Color::Hex(0x5A8A00);
    EXPECT_GT(apart(red, green, Vision::Normal), 40);
    EXPECT_LT(apart(red, green, Vision::Deuteranopia), 12);
    EXPECT_LT(apart(red, green, Vision::Protanopia), 15);
    EXPECT_GT(apart(red, green, Vision::Tritanopia), 30);
    const Color blue = Color::Hex(0x3C78D8), teal = Color::Hex(0x3CA096);
    EXPECT_LT(apart(blue, teal, Vision::Tritanopia), apart(blue, teal, Vision::Deuteranopia) / 2);
}

std::vector<Vision> VisionsOf(ColorBlindPalette palette) {
    switch (palette) {
        case ColorBlindPalette::RedGreen:
            return {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia};
        case ColorBlindPalette::BlueYellow:
            return {Vision::Normal, Vision::Tritanopia};
        case ColorBlindPalette::Off:
            break;
    }
    return {Vision::Normal};
}

TEST(Palettes, EveryGamesColoursStayApartUnderTheirDeficiency) {
    std::printf("%-28s %-4s %-13s %-7s %8s %8s\n", "role", "set", "vision", "over", "closest", "board");
    for (int r = 0; r < static_cast<int>(PaletteRole::Count); ++r) {
        const auto role = static_cast<PaletteRole>(r);
        const PaletteView view = ViewOf(role);
        // Translucent colours are seen over each surface they are drawn on, and must leave it visible.
        std::vector<Color> unders(view.under.begin(), view.under.end());
        if (unders.empty()) unders.push_back(Color::White());
        for (ColorBlindPalette palette :
             {ColorBlindPalette::Off, ColorBlindPalette::RedGreen, ColorBlindPalette::BlueYellow}) {
            std::vector<Color> colors;
            for (Color c : PaletteColors(role, palette))  // classic suits repeat a colour on purpose
                if (std::find(colors.begin(), colors.end(), c) == colors.end()) colors.push_back(c);
            ASSERT_GE(colors.size(), 2u) << view.name;
            for (Vision v : VisionsOf(palette))
                for (Color under : unders) {
                    auto seen = [&](Color c) {
                        return ToLab(Simulate(testing::Over(c, view.alpha, under), v));
                    };
                    std::vector<Color> neighbours(view.neighbours.begin(), view.neighbours.end());
                    if (!view.under.empty()) neighbours.push_back(under);
                    double closest = 1e9, board = 1e9;
                    for (std::size_t i = 0; i < colors.size(); ++i) {
                        for (std::size_t j = i + 1; j < colors.size(); ++j)
                            closest = std::min(closest, DeltaE2000(seen(colors[i]), seen(colors[j])));
                        for (Color n : neighbours)
                            board = std::min(board, DeltaE2000(seen(colors[i]), ToLab(Simulate(n, v))));
                    }
                    const std::string boardText =
                        neighbours.empty() ? "-" : std::to_string(board).substr(0, 4);
                    std::printf("%-28s %-4s %-13s %-7s %8.1f %8s\n", view.name,
                                PaletteTag(palette)[0] ? PaletteTag(palette) : "off", testing::VisionName(v),
                                view.under.empty() ? "-" : (ToLab(under).L > 50 ? "light" : "dark"), closest,
                                boardText.c_str());
                    const double threshold = view.players ? kPlayersApart : kSetApart;
                    EXPECT_GE(closest, threshold) << view.name << " / " << testing::VisionName(v);
                    if (!neighbours.empty()) {
                        EXPECT_GE(board, kBoardApart) << view.name << " / " << testing::VisionName(v);
                    }
                }
        }
    }
}

TEST(Palettes, TheChoiceSwitchesEveryRoleAtOnce) {
    SetColorBlindPalette(ColorBlindPalette::Off);
    const int serial = PaletteSerial();
    const Color usual = PaletteColor(PaletteRole::LudoSeats, 1);
    SetColorBlindPalette(ColorBlindPalette::RedGreen);
    EXPECT_NE(PaletteColor(PaletteRole::LudoSeats, 1), usual);
    EXPECT_EQ(PaletteColor(PaletteRole::LudoSeats, 5), PaletteColor(PaletteRole::LudoSeats, 1));  // wraps
    EXPECT_EQ(PaletteSerial(), serial + 1);
    SetColorBlindPalette(ColorBlindPalette::RedGreen);
    EXPECT_EQ(PaletteSerial(), serial + 1);
    SetColorBlindPalette(ColorBlindPalette::Off);
    EXPECT_EQ(PaletteColor(PaletteRole::LudoSeats, 1), usual);
}

}  // namespace
}  // namespace qb::style
