// Settings: sound, auto-complete, the stock side, dimming stuck cards, the table, card back and card face
// looks, and the ways to a new game, statistics and rules.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/SolitaireSceneParts.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

// Lays the window out from top to bottom with y as a running position: every row, heading and
// swatch line moves it down for what follows. Inserting a row shifts everything below it, so the
// window's height has to leave room for that.
void SolitaireScene::BuildSettingsWindow() {
    using style::ButtonKind;
    _settingsWin = Add<SolitaireWindow>("SettingsWindow", "Settings", Vec2{980, 1840});
    Panel* card = _settingsWin->card();
    float y = -680;
    // Adds a caption on the left and its chips on the right, then moves y down by 130. Four rows
    // take it from -680 to -160.
    auto row = [&](const char* name, const char* text, std::vector<std::string> labels,
                   std::function<void(int)> fn) {
        _settingsWin->AddText(std::string("Txt") + name, text, style::kFontBody, {-230, y}, {420, 110}, true)
            ->style.align = TextAlign::Left;
        ChipRow chips(*card, std::string("Btn") + name, labels, {230, y}, 420, std::move(fn));
        y += 130;
        return chips;
    };
    // The index is turned round here: chip 0 is Off, which means muted.
    _soundChips = row("Sound", "Sound", {"Off", "On"}, [this](int i) { _table.audio().SetMute(i == 0); });
    _autoChips = row("AutoComplete", "Auto-complete", {"Off", "On"},
                     [this](int i) { _table.autoComplete().SetEnableAutoCompleteFeature(i == 1); });
    _handChips = row("Hand", "Stock side", {"Right", "Left"}, [this](int i) {
        _table.logic().Orientation = i == 1 ? HandOrientation::LEFT : HandOrientation::RIGHT;
        // The area stays the same; laying it out again is what moves the piles to the side just
        // chosen.
        _table.ApplyLayout(_table.area());
    });
    _highlightChips = row("Highlight", "Dim stuck cards", {"Off", "On"}, [this](int i) {
        _table.logic().HighlightDraggable = i == 1;
        // The decks are recoloured at once, so the choice shows without waiting for a move.
        for (Deck* deck : _table.logic().AllDeckArray) deck->UpdateBackgroundColor();
    });
    // Adds a heading and one centred line of swatches for a group of themes. Each call moves y
    // down by 10 + 140 + 120 = 270, so three groups take it from -160 to 650.
    auto themes = [&](const char* heading, ThemeSwatch::Kind kind, const std::vector<std::string>& names) {
        y += 10;
        _settingsWin->AddText(std::string("Txt") + heading, heading, style::kFontBody, {0, y}, {800, 80},
                              true);
        y += 140;
        const float step = 190;
        for (size_t i = 0; i < names.size(); ++i) {
            auto* swatch = card->Add<ThemeSwatch>(kind, names[i]);
            // Centres the line: four swatches sit at -285, -95, 95 and 285. The subtraction cannot
            // wrap below zero, since the loop body runs only when there is a name.
            swatch->position = {(static_cast<float>(i) - (names.size() - 1) / 2.0f) * step, y};
            // The kind and the name are copied into the listener, which outlives both the loop and
            // this lambda's parameters.
            swatch->AddListener([this, kind, name = names[i]] {
                SoundMgr::PlayClick();
                if (kind == ThemeSwatch::Kind::Background) _looks.SetBackground(name);
                if (kind == ThemeSwatch::Kind::Back) _looks.SetCardBack(name, _table.logic());
                if (kind == ThemeSwatch::Kind::Front) _looks.SetFront(name, _table.logic());
                ApplyLooks();
            });
            _swatches.push_back(swatch);
        }
        y += 120;
    };
    themes("Table", ThemeSwatch::Kind::Background, _looks.BackgroundVisual.Elements);
    themes("Card back", ThemeSwatch::Kind::Back, _looks.CardBackVisual.Elements);
    themes("Card face", ThemeSwatch::Kind::Front, _looks.CardFrontVisual.Elements);
    y += 40;  // the last swatches' foot clear of the buttons' top
    _settingsWin->AddButton("BtnNewDeal", "New Game", ButtonKind::Primary, {-230, y}, {420, 120})
        ->AddListener([this] {
            SoundMgr::PlayClick();
            // Must come before the switch: RefreshChoices takes over the values in play only while
            // the new game window is hidden.
            RefreshChoices();
            SwitchWindow(_settingsWin, _newGameWin);
        });
    _settingsWin->AddButton("BtnStatistics", "Statistics", ButtonKind::Secondary, {230, y}, {420, 120})
        ->AddListener([this] {
            SoundMgr::PlayClick();
            SwitchWindow(_settingsWin, _statsWin);
        });
    y += 140;
    _settingsWin->AddButton("BtnRules", "Rules", ButtonKind::Secondary, {-230, y}, {420, 120})
        ->AddListener([this] {
            SoundMgr::PlayClick();
            SwitchWindow(_settingsWin, _rulesWin);
        });
    _settingsWin->AddButton("BtnClose", "Close", ButtonKind::Secondary, {230, y}, {420, 120})
        ->AddListener([this] {
            SoundMgr::PlayClick();
            _settingsWin->Hide();
        });
    // Starting marks of the chips; ApplyStockSide sets the stock side again when the scene starts.
    _soundChips.Select(1);
    _autoChips.Select(1);
    _handChips.Select(0);
    _highlightChips.Select(1);
}

// Puts the chosen looks on the cards and then marks the matching swatches. A swatch finds its
// group by looking its name up in the three lists, and the last list holding the name decides, so
// theme names must differ between the groups.
void SolitaireScene::ApplyLooks() {
    _looks.Apply(_table.logic());
    for (ThemeSwatch* swatch : _swatches) {
        const std::string* chosen = nullptr;
        for (const GameVisual* visual :
             {&_looks.BackgroundVisual, &_looks.CardBackVisual, &_looks.CardFrontVisual})
            if (std::find(visual->Elements.begin(), visual->Elements.end(), swatch->theme()) !=
                visual->Elements.end())
                chosen = &visual->VisualName;
        // A theme found in none of the lists leaves the pointer null, and its swatch is unchecked.
        swatch->checked = chosen && *chosen == swatch->theme();
    }
}

}  // namespace qb::solitaire
