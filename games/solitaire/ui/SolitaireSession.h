#pragma once
// The table the chooser picked, read by the table scene when it opens; and the scene names.
#include "games/solitaire/SolitaireTypes.h"

namespace qb::solitaire {

struct SolitaireSession {
    static constexpr const char* kHubTitle = "Solitaire";
    static constexpr const char* kChooserScene = "Mini-Solitaire";
    static constexpr const char* kTableScene = "Mini-SolitaireTable";
    static inline TableOptions options;
};

}  // namespace qb::solitaire
