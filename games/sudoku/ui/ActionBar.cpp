#include "games/sudoku/ui/ActionBar.h"

#include "games/sudoku/GameManager.h"
#include "games/sudoku/ui/SudokuColors.h"
#include "shell/boot/ShellServices.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Handedness.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {

// A small pill on a tool's corner ("ON", "OFF", "AD").
Label* AddBadge(Node& parent, const char* name, const char* text, Color fill) {
    auto* pill = parent.Add<Panel>(std::string(name) + "Badge", fill, 22);
    pill->size = {84, 44};
    pill->position = {ActionBar::kButtonDiameter * 0.36f, -ActionBar::kButtonDiameter * 0.42f};
    auto* label = pill->Add<Label>(name, text, 28, style::kTextOnAccent, true);
    label->SetStretch({4, 0, 4, 0});
    return label;
}

}  // namespace

ActionBar::ActionBar(GameManager& game) : Node("ActionBar"), _game(game) {
    _undo = AddTool("BtnUndo", "Undo", style::Icon::Undo);
    _erase = AddTool("BtnErase", "Erase", style::Icon::Erase);
    _notes = AddTool("BtnNotes", "Notes", style::Icon::Notes);
    _hint = AddTool("BtnHint", "Hint", style::Icon::Hint);
    _notesState = AddBadge(*_notes, "NotesState", "OFF", style::kTextSecondary);
    _notesBadge = static_cast<Panel*>(_notesState->parent());
    AddBadge(*_hint, "AdBadge", "AD", style::kWarning);

    _undo->AddListener([this] {
        SoundMgr::PlayClick();
        _game.Board().Undo();
    });
    _erase->AddListener([this] {
        SoundMgr::PlayClick();
        _game.Board().Erase();
    });
    _notes->AddListener([this] {
        SoundMgr::PlayClick();
        _game.Board().ToggleNotes();
    });
    _hint->AddListener([this] {
        SoundMgr::PlayClick();
        _game.Board().Hint();
    });
}

Button* ActionBar::AddTool(const char* name, const char* caption, style::Icon icon) {
    auto* tool = Add<Node>(std::string(name) + "Tool");
    auto* button = style::AddIconButton(*tool, name, icon, {0, -30}, kButtonDiameter);
    style::AddLabel(*tool, "Caption", caption, style::kFontSmall, style::kTextSecondary, {200, 50},
                    {0, kButtonDiameter / 2 + 6}, true);
    _tools.push_back(tool);
    return button;
}

void ActionBar::Update() {
    const bool on = _game.Board().isNotesOn();
    _notesState->SetText(on ? "ON" : "OFF");
    if (auto* pill = dynamic_cast<Panel*>(_notesState->parent()))
        pill->color = on ? style::kAccent : style::kTextSecondary;
    _notes->color = on ? style::Themed(Color::Hex(0xDBE6FC), colors::kDark.sameNumber) : style::kSurface;
    // A hint is paid for by a rewarded ad: without one the tool says so and takes no press.
    const bool adReady = ShellServices::Ads().IsRewardedReady();
    _hint->interactable = adReady;
    if (Node* badge = _hint->Child("AdBadgeBadge")) badge->SetActive(adReady);
    if (auto* caption = dynamic_cast<Label*>(_hint->parent()->Child("Caption")))
        caption->SetText(adReady ? "Hint" : "No ad available");
}

void ActionBar::Layout() {
    const float step = size.x / static_cast<float>(_tools.size());
    // Left-handed: the row mirrored, so the tools at the right end come under the left thumb.
    const bool mirror = style::LeftHanded();
    for (std::size_t i = 0; i < _tools.size(); ++i) {
        const std::size_t slot = mirror ? _tools.size() - 1 - i : i;
        _tools[i]->size = {step, size.y};
        _tools[i]->position = {-size.x / 2 + step * (static_cast<float>(slot) + 0.5f), 0};
        if (Node* caption = _tools[i]->Child("Caption")) caption->size = {step, 50};
    }
}

}  // namespace qb::sudoku
