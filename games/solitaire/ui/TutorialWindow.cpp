// How to play, shown on the first visit to a table until "Got it".
#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/SolitaireSceneParts.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

// Builds the window with the rules text of the table's variant; whether it is shown is decided
// elsewhere.
void SolitaireScene::BuildTutorialWindow() {
    using style::ButtonKind;
    _tutorialWin = Add<SolitaireWindow>("TutorialWindow", "How to play", Vec2{900, 1000});
    _tutorialWin->AddText("TxtRules", RulesText(_table.variant()), style::kFontBody, {0, -90}, {800, 520});
    _tutorialWin->AddText("TxtGestures", "Drag cards, or tap one to send it to its best place.",
                          style::kFontSmall, {0, 250}, {800, 100}, false, style::kTextSecondary);
    _tutorialWin->AddButton("BtnGotIt", "Got it", ButtonKind::Primary, {0, 390})->AddListener([this] {
        SoundMgr::PlayClick();
        // Hide() just deactivates the window and stores nothing, so this write is what records
        // that the player has seen the rules and keeps them from coming up on the next visit.
        Prefs::SetInt(kFirstPlayKey, 1);
        _tutorialWin->Hide();
    });
}

}  // namespace qb::solitaire
