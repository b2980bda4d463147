#pragma once
// A game clock's minutes and seconds, written the one way every game shows them: "01:35" with two-digit
// minutes, or "1:35" where a game's design has the short form. An hour and more stays in the minutes
// ("61:05"); a negative or broken time reads as none ("00:00").
#include <string>

namespace qb {

std::string ClockText(double seconds, bool twoDigitMinutes = true);

}  // namespace qb
