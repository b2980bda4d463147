// Every digit colour of the board keeps 4.5:1 over every cell fill it can sit on, in the light and the dark
// set, and the selected cell's frame stands out from the fill around it.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "games/sudoku/ui/SudokuColors.h"
#include "shell/testing/ContrastRatio.h"

namespace qb::sudoku {
namespace {

using qb::testing::Contrast;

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
