// Every digit colour of the board keeps 4.5:1 over every cell fill it can sit on, in the light and the dark
// set, and the selected cell's frame stands out from the fill around it.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "games/sudoku/ui/SudokuColors.h"

namespace qb::sudoku {
namespace {

float Luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(SudokuColors, DigitsStayReadableOnEveryFillInBothThemes) {
    using B = colors::BoardColors;
    const Color B::*texts[] = {&B::givenText, &B::placedText, &B::incorrectText, &B::hintText, &B::noteText};
    const Color B::*fills[] = {&B::board,         &B::related,  &B::sameNumber, &B::selected,
                               &B::incorrectFill, &B::hintArea, &B::hintTarget};
    for (const B* set : {&colors::kLight, &colors::kDark}) {
        SCOPED_TRACE(set == &colors::kDark ? "dark" : "light");
        for (std::size_t t = 0; t < std::size(texts); ++t)
            for (std::size_t f = 0; f < std::size(fills); ++f)
                EXPECT_GE(Contrast(set->*texts[t], set->*fills[f]), 4.5f) << "text " << t << " on fill " << f;
        EXPECT_GE(Contrast(set->selectedFrame, set->board), 3.0f);
        EXPECT_GE(Contrast(set->boxLine, set->board), 3.0f);
    }
}

}  // namespace
}  // namespace qb::sudoku
