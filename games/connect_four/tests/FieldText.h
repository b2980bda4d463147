#pragma once
// Test positions written as text: one string per row from the top, '.' empty, 'B' Blue, 'R' Red.
#include <string>
#include <vector>

#include "games/connect_four/Field.h"

namespace qb::connect_four::test {

inline Field FieldFromText(const std::vector<std::string>& rows) {
    Field field(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            field.Set(c, r, ch == 'B' ? Piece::Blue : ch == 'R' ? Piece::Red : Piece::Empty);
        }
    }
    return field;
}

}  // namespace qb::connect_four::test
