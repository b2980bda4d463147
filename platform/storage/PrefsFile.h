#pragma once
namespace qb {
// The key-value store's file inside the data folder.
inline constexpr const char* kPrefsFileName = "prefs.sqlite3";
}  // namespace qb
