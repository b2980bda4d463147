// The offer to continue the saved game when a table opens: New Game or Continue.
#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/SolitaireSceneParts.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

void SolitaireScene::BuildContinueWindow() {
    using style::ButtonKind;
    _continueWin = Add<SolitaireWindow>("ContinueWindow", "Welcome back", Vec2{900, 640});
    // The text stays empty here; StartTable fills in the title of the saved game before it shows
    // the window.
    _continueText = _continueWin->AddText("TxtContinue", "", style::kFontBody, {0, -60}, {780, 160});
    _continueWin->AddButton("BtnNewGame", "New Game", ButtonKind::Secondary, {-200, 170})
        ->AddListener([this] {
            SoundMgr::PlayClick();
            // Hidden before the deal starts: while this window is shown, the scene holds the table
            // and skips saving on pause.
            _continueWin->Hide();
            StartNewDeal(false);
        });
    _continueWin->AddButton("BtnContinue", "Continue", ButtonKind::Primary, {200, 170})->AddListener([this] {
        SoundMgr::PlayClick();
        _continueWin->Hide();
        // Replaces the table that StartTable dealt behind the offer.
        ContinueSavedGame();
    });
}

}  // namespace qb::solitaire
