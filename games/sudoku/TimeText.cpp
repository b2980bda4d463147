#include "games/sudoku/TimeText.h"

#include "platform/core/ClockText.h"

namespace qb::sudoku {

std::string FormatTime(std::optional<float> seconds) {
    return seconds ? ClockText(*seconds) : kNoTimeText;
}

}  // namespace qb::sudoku
