#include "games/tictactoe/BoardTypePicker.h"

#include <algorithm>
#include <cmath>

namespace qb::tictactoe {

void BoardTypePicker::Apply(int index) {
    _index = std::clamp(index, 0, kChildren - 1);
    _boardGameType = static_cast<TypeBoard>(static_cast<int>(TypeBoard::Line_3) + _index);
}

void BoardTypePicker::OnChangeType(int step, const Callback& callback) {
    Apply(_index + step);
    if (callback) callback(_boardGameType);
}

void BoardTypePicker::OnChangeTypeNumber(TypeBoard type, const Callback& callback) {
    Apply(static_cast<int>(type) - 3);
    if (callback) callback(_boardGameType);
}

bool BoardTypePicker::OnEndDrag(float stripOffset, float rangeAllStep, bool pointerMovedRight) {
    if (stripOffset > 0.0f || stripOffset < -rangeAllStep) return false;
    float q = stripOffset / kWidth;
    float rounded = pointerMovedRight ? std::ceil(q) : std::floor(q);
    Apply(static_cast<int>(std::fabs(rounded)));
    return true;
}

int BoardTypePicker::ContentPadding(float rootLayoutWidth) {
    return static_cast<int>(std::floor((rootLayoutWidth - 500.0f) / 2.0f));
}

}  // namespace qb::tictactoe
