#pragma once
// A saved game offered when its screen opens, as Solitaire does: "Welcome back", what is saved, and New Game
// or Continue. The back key answers New Game, which only starts a fresh game: the saved one stays on disk
// until the new game saves over it, so nothing is lost by a stray back press.
#include <functional>
#include <memory>
#include <string>

namespace qb {

struct ContinueOffer {
    std::string game;    // "2048", "Connect Four": "Continue your game of <game>?"
    std::string detail;  // what is saved, one short line ("Score 320 · 41 moves")
    std::function<void()> onContinue;
    std::function<void()> onNewGame;  // may be empty
    // The screen that asked: once it is gone, neither answer runs (a scene holds a shared_ptr for this).
    std::weak_ptr<const void> life;
};

inline constexpr const char* kContinueOfferTitle = "Welcome back";

// False when no dialog manager is up (the offer is then skipped and a fresh game goes on).
bool ShowContinueOffer(ContinueOffer offer);

}  // namespace qb
