#include "games/checkers/BorderGenerator.h"

namespace qb::checkers {

std::vector<BorderPiece> BorderGenerator::Pieces(int boardSize) {
    std::vector<BorderPiece> pieces;
    // The frame starts at (-1, -1), heading forward (+z); each turn goes clockwise seen from above.
    int x = -1;
    int z = -1;
    int dx = 0;
    int dz = 1;
    for (int line = 0; line < 4; ++line) {
        const float yaw = 90.0f * static_cast<float>(line);
        for (int i = 0; i <= boardSize; ++i) {
            pieces.push_back({i == 0, static_cast<float>(x), static_cast<float>(z), yaw});
            x += dx;
            z += dz;
        }
        const int turned = dx;
        dx = dz;
        dz = -turned;
    }
    return pieces;
}

}  // namespace qb::checkers
