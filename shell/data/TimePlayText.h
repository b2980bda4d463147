#pragma once
// The "timeplay" text: app starts per hour of day, "9:3|21:1" (hour ascending, no trailing separator).
#include <map>
#include <string>
#include <string_view>

namespace qb {

class TimePlayText {
  public:
    // Never fails: empty pieces, pieces that do not parse, hours outside 0..23 and negative counts are
    // skipped; a repeated hour keeps the later piece.
    static std::map<int, int> Parse(std::string_view text);
    static std::string Format(const std::map<int, int>& timePlay);
};

}  // namespace qb
