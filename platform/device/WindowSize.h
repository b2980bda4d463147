#pragma once
// The desktop window's last size, kept in the key-value store so the next start opens as the player left it.
#include <utility>

namespace qb {

class WindowSize {
  public:
    static constexpr const char* kWidthKey = "WindowWidth";
    static constexpr const char* kHeightKey = "WindowHeight";
    static constexpr int kMin = 240, kMax = 8192;

    // The stored size, or the given default when none (or a nonsensical one) is stored.
    static std::pair<int, int> Stored(int defaultWidth, int defaultHeight);
    static void Store(int width, int height);
};

}  // namespace qb
