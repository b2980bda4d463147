#pragma once
// "quirkbox-tool carrom ...":
//   shot [--side 1|2] [--x X] [--angle DEG] [--power P] [--layout COINS]
//        one shot from the baseline: angle 0 points straight up the board from the shooter, positive to
//        the shooter's right; power is the pull in board units (force 200 per unit). COINS lists them as
//        "w:X,Y;b:X,Y;r:X,Y" (board units, centre 0,0); without it the break.
//   match [--seed S] [--white easy|medium|hard] [--black easy|medium|hard] [--count N] [--quiet]
//        computer against computer; prints each shot, or with --count a tally of N seeded matches.
#include <string>
#include <vector>

namespace qb {
int RunCarromTool(const std::vector<std::string>& args);
}  // namespace qb
