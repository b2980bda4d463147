#pragma once
// Small value types for grid coordinates, directions and positions.

namespace qb::g2048 {

struct Vector2Int {
    int x = 0;
    int y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

struct Vector2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace qb::g2048
