#pragma once
// The table the chooser picked, read by the table scene when it opens; and the scene names.
#include "games/solitaire/SolitaireTypes.h"

namespace qb::solitaire {

struct SolitaireSession {
    static constexpr const char* kHubTitle = "Solitaire";
    static constexpr const char* kChooserScene = "Mini-Solitaire";
    // One scene per variant; the chooser sets `options` before loading it.
    static constexpr const char* SceneFor(Variant variant) {
        return variant == Variant::Spider     ? "Mini-Spider"
               : variant == Variant::Freecell ? "Mini-Freecell"
                                              : "Mini-Klondike";
    }
    static inline TableOptions options;
};

}  // namespace qb::solitaire
