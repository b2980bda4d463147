#include "games/sudoku/ui/SettingsPopup.h"

#include "games/sudoku/GameManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {
constexpr Vec2 kCardSize{900, 1120};
constexpr float kRowHeight = 230;
constexpr Vec2 kToggleSize{170, 92};
}  // namespace

SettingsPopup::SettingsPopup(GameManager& game) : Popup("SettingsPopup", kCardSize), _game(game) {
    const float top = -kCardSize.y / 2;
    style::AddLabel(*card(), "Title", "Settings", style::kFontTitle, style::kTextPrimary,
                    {kCardSize.x - 120, 110}, {0, top + 110}, true);
    auto* divider = card()->Add<Panel>("Divider", style::kDivider);
    divider->size = {kCardSize.x - 120, 3};
    divider->position = {0, top + 200};

    const float first = top + 200 + kRowHeight / 2 + 10;
    _mistakes = AddRow("ToggleMistakes", "mistakes", "Show mistakes", "Wrong numbers turn red", first);
    _notes =
        AddRow("ToggleNotes", "notes", "Auto-remove notes", "Placed numbers clear notes", first + kRowHeight);
    _numbers = AddRow("ToggleNumbers", "numbers", "Hide used numbers", "Full numbers leave the pad",
                      first + 2 * kRowHeight);

    _btnDone = style::AddButton(*card(), "BtnDone", "Done", style::ButtonKind::Primary,
                                {640, style::kControlHeight}, {0, kCardSize.y / 2 - 130});
    _btnDone->AddListener([this] {
        if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
        Close();
    });
}

Toggle* SettingsPopup::AddRow(const char* name, const char* setting, const char* title, const char* detail,
                              float y) {
    const float textW = kCardSize.x - 120 - kToggleSize.x - 40;
    const float textX = -kCardSize.x / 2 + 60 + textW / 2;
    auto* heading = style::AddLabel(*card(), std::string(name) + "Title", title, style::kFontBody,
                                    style::kTextPrimary, {textW, 70}, {textX, y - 36}, true);
    heading->style.align = TextAlign::Left;
    auto* text = style::AddLabel(*card(), std::string(name) + "Detail", detail, style::kFontSmall,
                                 style::kTextSecondary, {textW, 60}, {textX, y + 36});
    text->style.align = TextAlign::Left;
    auto* toggle = card()->Add<Toggle>(name);
    toggle->size = kToggleSize;
    toggle->position = {kCardSize.x / 2 - 60 - kToggleSize.x / 2, y};
    toggle->onColor = style::kPositive;
    toggle->onValueChanged = [this, setting = std::string(setting)](bool on) {
        if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
        _game.SetGameSetting(setting, on);
    };
    return toggle;
}

void SettingsPopup::Open() {
    _mistakes->SetIsOn(_game.showIncorrectNumbers(), false);
    _notes->SetIsOn(_game.removeNumbersFromNotes(), false);
    _numbers->SetIsOn(_game.hideAllPlacedNumbers(), false);
    Show();
}

void SettingsPopup::Close() {
    if (!IsShown()) return;
    Hide();
    if (onClosed) onClosed();
}

}  // namespace qb::sudoku
