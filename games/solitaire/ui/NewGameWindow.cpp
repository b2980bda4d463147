// A new deal with the table's own choices (draw, suits, cells, easy deals) and winnable deals only; or the
// same deal again.
#include "games/solitaire/FreecellRules.h"
#include "games/solitaire/KlondikeRules.h"
#include "games/solitaire/SpiderRules.h"
#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/SolitaireSceneParts.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

// Builds the chips for the variant on the table, so the chip rows of the other variants stay
// unbuilt. Pressing a chip does not deal; the table changes when New Deal or Same Deal calls
// StartNewDeal.
void SolitaireScene::BuildNewGameWindow() {
    using style::ButtonKind;
    _newGameWin = Add<SolitaireWindow>("NewGameWindow", "New Game", Vec2{940, 900});
    Panel* card = _newGameWin->card();
    switch (_table.variant()) {
        case Variant::Klondike:
            _ruleChips = ChipRow(*card, "BtnRule", {"Draw 1", "Draw 3"}, {0, -230}, 760, [this](int i) {
                // The cast is unchecked and relies on variant() matching the real type of logic().
                // The same holds for the other casts in this window.
                static_cast<KlondikeCardLogic&>(_table.logic())
                    .ChangeRuleTypeByToggle(i == 1 ? DeckRule::THREE_RULE : DeckRule::ONE_RULE);
            });
            break;
        case Variant::Spider:
            _suitChips =
                ChipRow(*card, "BtnSuits", {"1 Suit", "2 Suits", "4 Suits"}, {0, -230}, 800, [this](int i) {
                    // The chip's index is cast straight to the enum, so the chips must stand in
                    // the order of the SpiderSuitsType values. RefreshChoices relies on the same
                    // order the other way round.
                    static_cast<SpiderCardLogic&>(_table.logic())
                        .ChangeSuitsTypeByToggle(static_cast<SpiderSuitsType>(i));
                });
            break;
        case Variant::Freecell: {
            // Turns a chip's index into an amount, so chip 2 gives FourFreeCell. It is static, so
            // the listener can still read it after this function has returned.
            static const FreecellAmountType kCells[] = {FreecellAmountType::OneFreeCell,
                                                        FreecellAmountType::TwoFreeCell,
                                                        FreecellAmountType::FourFreeCell};
            _cellChips =
                ChipRow(*card, "BtnCells", {"1 Cell", "2 Cells", "4 Cells"}, {0, -250}, 800, [this](int i) {
                    static_cast<FreecellCardLogic&>(_table.logic())
                        .ChangeFreecellAmountTypeByToggle(kCells[i]);
                });
            _difficultyChips =
                ChipRow(*card, "BtnDeal", {"Any deal", "Easy deal"}, {0, -130}, 800, [this](int i) {
                    auto& freecell = static_cast<FreecellCardLogic&>(_table.logic());
                    freecell.ChangeFreecellDifficultyTypeByToggle(i == 1 ? DifficultyType::Easy
                                                                         : DifficultyType::Random);
                    // The kind of deal can decide whether the cell chips are usable, so they are
                    // refreshed at once. The window is shown at this point, which keeps the
                    // player's pending choices from being reset.
                    RefreshChoices();
                });
            break;
        }
    }
    _newGameWin
        ->AddText("TxtWinnable", "Winnable deals only", style::kFontSmall, {-190, -10}, {460, 110}, true)
        ->style.align = TextAlign::Left;
    // This choice goes straight to the stored preferences under the variant's own key. It
    // therefore stays even when the window is left with Close, and StartNewDeal reads it for the
    // next deal.
    _winnableChips = ChipRow(*card, "BtnWinnable", {"Off", "On"}, {230, -10}, 340,
                             [this](int i) { Prefs::SetInt(WinnableKey(_table.variant()), i); });
    _newGameWin->AddButton("BtnRandom", "New Deal", ButtonKind::Primary, {-200, 150})->AddListener([this] {
        SoundMgr::PlayClick();
        _newGameWin->Hide();
        StartNewDeal(false);
    });
    _newGameWin->AddButton("BtnReplay", "Same Deal", ButtonKind::Secondary, {200, 150})->AddListener([this] {
        SoundMgr::PlayClick();
        _newGameWin->Hide();
        // With replay set, StartNewDeal skips the search for a winnable deal even if that choice
        // is on.
        StartNewDeal(true);
    });
    _newGameWin->AddButton("BtnClose", "Close", ButtonKind::Secondary, {0, 320})->AddListener([this] {
        SoundMgr::PlayClick();
        _newGameWin->Hide();
    });
}

// Brings the chips in line with the pending choices, held in the Temp fields. Call it before the
// window is shown: while hidden, it first resets those fields to the values in play, which drops
// choices left over from an earlier visit.
void SolitaireScene::RefreshChoices() {
    const TableOptions current = _table.logic().CurrentOptions();
    CardLogic& logic = _table.logic();
    switch (_table.variant()) {
        case Variant::Klondike: {
            auto& klondike = static_cast<KlondikeCardLogic&>(logic);
            if (!_newGameWin->shown()) klondike.TempRule = klondike.CurrentRule;
            _ruleChips.Select(klondike.TempRule == DeckRule::THREE_RULE ? 1 : 0);
            break;
        }
        case Variant::Spider: {
            auto& spider = static_cast<SpiderCardLogic&>(logic);
            if (!_newGameWin->shown()) spider.TempSuitsType = spider.CurrentSpiderSuitsType;
            _suitChips.Select(static_cast<int>(spider.TempSuitsType));
            break;
        }
        case Variant::Freecell: {
            auto& freecell = static_cast<FreecellCardLogic&>(logic);
            // Both Freecell choices are reset together, so that amount and difficulty come from
            // the same game.
            if (!_newGameWin->shown()) {
                freecell.TempFreecellAmountType = freecell.CurrentFreecellAmountType;
                freecell.TempFreecellDifficulty = freecell.CurrentDifficultyType;
            }
            const int cells = static_cast<int>(freecell.TempFreecellAmountType);
            // One cell selects chip 0, two cells chip 1, and any other amount the last chip,
            // labelled 4 Cells.
            _cellChips.Select(cells == 1 ? 0 : cells == 2 ? 1 : 2);
            _difficultyChips.Select(freecell.TempFreecellDifficulty == DifficultyType::Easy ? 1 : 0);
            _cellChips.SetUsable(freecell.AmountChoiceUsable());
            break;
        }
    }
    (void)current;
    _winnableChips.Select(WinnableOnly() ? 1 : 0);
}

}  // namespace qb::solitaire
