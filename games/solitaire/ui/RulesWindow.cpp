// The rules of the table's variant, opened from the settings (and back to them on Close).
#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/SolitaireSceneParts.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

// Klondike leaves the switch and gets the text at the end, so a value outside the enum gets that
// text as well. The results are string literals: they live as long as the program and the caller
// frees nothing.
const char* RulesText(Variant variant) {
    switch (variant) {
        case Variant::Spider:
            return "Build down on the ten piles regardless of suit; only a run of one suit moves together. "
                   "A run from king to ace of one suit leaves the table by itself. Tap the stock to deal one "
                   "card onto every pile (no pile may be empty). Clear all eight runs to win.";
        case Variant::Freecell:
            return "Every card lies face up. Build down in alternating colours on the piles and up by suit "
                   "from the ace on the foundations. A free cell holds any one card. A run moves as a whole "
                   "when enough free cells and empty piles are left.";
        case Variant::Klondike:
            break;
    }
    return "Build down in alternating colours on the seven piles and up by suit from the ace on the four "
           "foundations. Only a king starts an empty pile. Tap the stock to draw; tap the empty stock to "
           "turn the waste over again.";
}

void SolitaireScene::BuildRulesWindow() {
    using style::ButtonKind;
    _rulesWin = Add<SolitaireWindow>("RulesWindow", "Rules", Vec2{900, 900});
    // The text is chosen once, while the window is built, from the variant the table was
    // constructed with.
    _rulesWin->AddText("TxtRules", RulesText(_table.variant()), style::kFontBody, {0, -40}, {800, 560});
    _rulesWin->AddButton("BtnClose", "Close", ButtonKind::Primary, {0, 340})->AddListener([this] {
        SoundMgr::PlayClick();
        // SwitchWindow hides this window at once and shows the settings after a short delay, so
        // the two do not overlap.
        SwitchWindow(_rulesWin, _settingsWin);
    });
}

}  // namespace qb::solitaire
