#include "games/checkers/ui/OptionsPanel.h"

#include <algorithm>

#include "shell/style/Style.h"

namespace qb::checkers {

namespace {
constexpr Vec2 kCardSize{940, 1400};
constexpr float kRowHeight = 240;
constexpr float kStepButton = 104;
constexpr float kSliderWidth = 560;
}  // namespace

OptionsPanel::OptionsPanel() : Node("OptionsPanel") {
    SetStretch();
    auto* scrim = Add<Panel>("Scrim", style::kScrim);
    scrim->SetStretch();
    scrim->interactive = true;
    _card = style::AddCard(*this, "Card", kCardSize);
    const float top = -kCardSize.y / 2;
    style::AddLabel(*_card, "Title", "Options", style::kFontTitle, style::kTextPrimary, {800, 110},
                    {0, top + 100}, true);
    float y = top + 270;
    _volume = AddRow("Volume", "Volume", y, [this](float v) { _options.SetVolume(v); });
    _boardSize =
        AddRow("BoardSize", "Board size", y += kRowHeight, [this](float v) { _options.SetBoardSize(v); });
    _pawnRows =
        AddRow("PawnRows", "Rows of pieces", y += kRowHeight, [this](float v) { _options.SetPawnRows(v); });
    _difficulty =
        AddRow("Difficulty", "Computer", y += kRowHeight, [this](float v) { _options.SetDifficulty(v); });
    // A strength's name needs more room than a number; still right-aligned with the others.
    _difficulty.value->size = {320, 70};
    _difficulty.value->position.x = 330 + (200 - 320) / 2.0f;
    auto* done = style::AddButton(*_card, "BtnDone", "Done", style::ButtonKind::Primary,
                                  {600, style::kControlHeight}, {0, kCardSize.y / 2 - 120});
    done->AddListener([this] { Close(); });

    const SliderRange volume = Options::VolumeRange(), board = Options::BoardSizeRange();
    _volume.slider->minValue = volume.min;
    _volume.slider->maxValue = volume.max;
    _boardSize.slider->minValue = board.min;
    _boardSize.slider->maxValue = board.max;
    SetActive(false);
}

OptionsPanel::Row OptionsPanel::AddRow(const std::string& key, const std::string& title, float y,
                                       std::function<void(float)> set) {
    Row row;
    auto* name = style::AddLabel(*_card, "Txt" + key, title, style::kFontBody, style::kTextPrimary, {560, 64},
                                 {-100, y - 55}, true);
    name->style.align = TextAlign::Left;
    row.value = style::AddLabel(*_card, "Txt" + key + "Value", "", style::kFontHeading, style::kAccentText,
                                {200, 70}, {330, y - 55}, true);
    row.value->style.align = TextAlign::Right;
    row.slider = _card->Add<Slider>(key + "Slider");
    row.slider->size = {kSliderWidth, 96};
    row.slider->position = {0, y + 45};
    row.slider->trackColor = style::Themed(row.slider->trackColor, style::kDarkRoles.divider);
    Slider* slider = row.slider;
    row.slider->onValueChanged = [this, set, slider, label = row.value](float v) {
        if (_refreshing) return;
        const std::string before = label->text;
        set(v);
        Refresh();
        if (label->text != before && onSliderSound) onSliderSound();
        if (slider == _volume.slider && onVolumeChanged)
            onVolumeChanged(Options::RoundHalfToEven(_options.Volume()));
    };
    // Steps of one for fingers that find a slider fiddly.
    auto step = [this, slider](float delta) {
        slider->SetValue(static_cast<float>(Options::RoundHalfToEven(slider->value())) + delta);
    };
    auto* minus = style::AddButton(*_card, "Btn" + key + "Minus", "-", style::ButtonKind::Secondary,
                                   {kStepButton, kStepButton}, {-kSliderWidth / 2 - 90, y + 45});
    minus->AddListener([step] { step(-1); });
    auto* plus = style::AddButton(*_card, "Btn" + key + "Plus", "+", style::ButtonKind::Secondary,
                                  {kStepButton, kStepButton}, {kSliderWidth / 2 + 90, y + 45});
    plus->AddListener([step] { step(1); });
    return row;
}

void OptionsPanel::Open() {
    _options.Load();
    SetActive(true);
    Refresh();
}

void OptionsPanel::Close() {
    if (!IsOpen()) return;
    _options.Save();
    SetActive(false);
    if (onClosed) onClosed();
}

void OptionsPanel::Refresh() {
    _refreshing = true;
    _pawnRows.slider->minValue = _options.PawnRowsRange().min;
    _pawnRows.slider->maxValue = _options.PawnRowsRange().max;
    _difficulty.slider->minValue = _options.DifficultyRange().min;
    _difficulty.slider->maxValue = _options.DifficultyRange().max;
    const std::pair<Row*, float> rows[] = {{&_volume, _options.Volume()},
                                           {&_boardSize, _options.BoardSize()},
                                           {&_pawnRows, _options.PawnRows()},
                                           {&_difficulty, _options.Difficulty()}};
    for (auto [row, value] : rows) {
        row->slider->SetValue(value, false);
        row->value->SetText(Options::SliderValueText(value));
    }
    // The search depth reads as a named strength.
    _difficulty.value->SetText(Options::DifficultyName(_options.Values().difficulty));
    _refreshing = false;
}

void OptionsPanel::Layout() {
    const float fit = std::min(
        {1.0f, (size.x - 2 * style::kSpacing) / kCardSize.x, (size.y - 2 * style::kSpacing) / kCardSize.y});
    _card->scale = {fit, fit};
}

}  // namespace qb::checkers
