#pragma once
// The screen's tunable values, set with the scene. The defaults are the ones the game ships with.

namespace qb::connect_four {

struct ConnectFourSettings {
    int numRows = 6;
    int numColumns = 7;
    int numPiecesToWin = 4;
    bool allowDiagonally = true;
    float dropTime = 4.0f;  // drop speed factor

    // Values a scene cannot sensibly use are replaced by the defaults, with one warning line each.
    ConnectFourSettings Sanitized() const;
};

}  // namespace qb::connect_four
