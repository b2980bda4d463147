#include "games/tictactoe/CaroLineText.h"

#include <algorithm>

namespace qb::tictactoe {

std::string CaroLineText::Build(const CaroBoard& board, int numberWin) {
    const int n = board.size;
    std::string text;
    text.reserve(static_cast<size_t>(n * (n + 1) * 4 + 8));
    auto put = [&](int x, int y) { text.push_back(static_cast<char>(board.Cell(x, y))); };

    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) put(i, k);
        text.push_back(';');
        for (int k = 0; k < n; ++k) put(k, i);
        text.push_back(';');
    }
    // Diagonals [a + k, b + k] start on the first row or the first column.
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            if (a != 0 && b != 0) continue;
            int length = n - std::max(a, b);
            if (length < numberWin) continue;
            for (int k = 0; k < length; ++k) put(a + k, b + k);
            text.push_back(';');
        }
    }
    // Anti-diagonals [a - k, b + k]: those starting at [i, 0], then those at [n - 1, e]. The line feeds
    // after the second group are part of the text the patterns see ("\s" matches them).
    for (int i = std::max(numberWin - 1, 0); i < n; ++i) {
        for (int k = 0; k <= i; ++k) put(i - k, k);
        text.push_back(';');
    }
    for (int e = 1; n - e >= numberWin; ++e) {
        for (int k = 0; k < n - e; ++k) put(n - 1 - k, e + k);
        text += ";\n";
    }
    return text;
}

}  // namespace qb::tictactoe
