#pragma once
// Stored text is not always valid UTF-8 (a damaged or foreign store); JSON output must be.
#include <string>
#include <string_view>

namespace qb {

// `text` with every byte that is not part of a well-formed UTF-8 sequence written as \xNN; true in
// `*changed` when any was.
std::string EscapeInvalidUtf8(std::string_view text, bool* changed = nullptr);

}  // namespace qb
