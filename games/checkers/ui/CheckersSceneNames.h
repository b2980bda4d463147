#pragma once
// The game's scene names and its name on the hub.
namespace qb::checkers {

inline constexpr const char* kGameSceneName = "Mini-Checkers";
inline constexpr const char* kMenuSceneName = "Mini-CheckersMenu";
inline constexpr const char* kHubTitle = "Checkers";

}  // namespace qb::checkers
