#pragma once
// What SolitaireScene's files (the scene and one per window) share: each variant's rules, shown by the
// first-play tutorial and the rules window.
#include "games/solitaire/SolitaireTypes.h"

namespace qb::solitaire {

const char* RulesText(Variant variant);

}  // namespace qb::solitaire
