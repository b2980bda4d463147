// Statistics of the table's variant (Klondike by its draw rule), with the app's version.
#include <string>

#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/SolitaireSceneParts.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

// Creates the labels once, with placeholder texts; RefreshStatistics fills them in later through
// _statsSubtitle and _statRows. This must run once per scene: a second run would append ten more
// rows, and RefreshStatistics has just ten texts to index.
void SolitaireScene::BuildStatisticsWindow() {
    _statsWin = Add<SolitaireWindow>("StatisticsWindow", "Statistics", Vec2{940, 1640});
    _statsSubtitle = _statsWin->AddText("TxtVariant", "", style::kFontBody, {0, -650}, {800, 70}, false,
                                        style::kTextSecondary);
    // Offsets run down from the card's centre. For Klondike the chips take -540 and the rows go
    // from -410 to 490; other variants start their rows at -540 and end at 360. Either way the
    // last row stays above the version line at 585 and the button at 690.
    float y = -540;
    if (_table.variant() == Variant::Klondike) {
        _statsRuleChips =
            ChipRow(*_statsWin->card(), "BtnStatsRule", {"Draw 1", "Draw 3"}, {0, y}, 700, [this](int i) {
                _shownStatsRule = i == 1 ? DeckRule::THREE_RULE : DeckRule::ONE_RULE;
                RefreshStatistics();
            });
        y += 130;
    }
    // The order here must match the texts array in RefreshStatistics, since a name and its value
    // are paired by index alone.
    const char* names[] = {
        "Time at the table", "Time in won games", "Average time", "Games played", "Games won", "Moves",
        "Total score",       "Average score",     "Best time",    "Fewest moves"};
    for (int i = 0; i < 10; ++i) {
        Label* name = _statsWin->AddText("TxtStatName" + std::to_string(i), names[i], style::kFontBody,
                                         {-170, y}, {520, 90}, false, style::kTextSecondary);
        name->style.align = TextAlign::Left;
        Label* value = _statsWin->AddText("TxtStat" + std::to_string(i), "0", style::kFontBody, {280, y},
                                          {300, 90}, true);
        value->style.align = TextAlign::Right;
        _statRows.push_back({name, value});
        y += 100;
    }
#ifdef QB_SOLITAIRE_VERSION
    _statsWin->AddText("TxtVersion", std::string("GAME VERSION V.") + QB_SOLITAIRE_VERSION, style::kFontSmall,
                       {0, 585}, {800, 60}, false, style::kTextSecondary);
#endif
    _statsWin->AddButton("BtnClose", "Close", style::ButtonKind::Primary, {0, 690})->AddListener([this] {
        SoundMgr::PlayClick();
        _statsWin->Hide();
    });
}

// Fills the rows for the rule picked on the chips, which may differ from the rule being played.
void SolitaireScene::RefreshStatistics() {
    const Variant variant = _table.variant();
    const DeckRule rule = variant == Variant::Klondike ? _shownStatsRule : DeckRule::ONE_RULE;
    // The set in play is live; the other Klondike rule is read from the store.
    const Statistics values =
        (variant != Variant::Klondike || rule == _stats.CurrentStatisticRule())
            ? _stats.values()
            : StatisticsController::GetByRule(StatisticsController::KeyFor(variant, rule));
    // A copy of the options, so putting the shown rule into it leaves the table's own rule alone.
    // The Klondike subtitle leaves the rule out, as the chips above the rows already show it.
    TableOptions shown = _table.logic().CurrentOptions();
    shown.rule = rule;
    _statsSubtitle->SetText(variant == Variant::Klondike ? "Klondike" : TableTitle(shown));
    const std::string texts[10] = {
        StatisticsController::ConvertLongToTimeFormat(values.GameTimeAmount),
        StatisticsController::ConvertLongToTimeFormat(values.TimeForAllPlayedGames),
        StatisticsController::ConvertLongToTimeFormat(values.AverageGameTime),
        std::to_string(values.PlayedGamesAmount),
        std::to_string(values.WonGamesAmount),
        std::to_string(values.MovesAmount),
        std::to_string(values.AllScoreAmount),
        std::to_string(values.AverageScoreAmount),
        StatisticsController::ConvertLongToTimeFormat(values.BestGameTime),
        std::to_string(values.BestGameMoves)};
    for (size_t i = 0; i < _statRows.size(); ++i) _statRows[i].second->SetText(texts[i]);
}

}  // namespace qb::solitaire
