#include "shell/dialogs/DialogDifficulty.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/data/GameSettingMgr.h"
#include "shell/style/Style.h"

namespace qb {

namespace {
constexpr Vec2 kCardSize{820, 860};
constexpr Vec2 kButtonSize{320, style::kControlHeight};

Difficulty FromSlider(float value) {
    const int position = static_cast<int>(std::lround(value));
    return position == 1   ? Difficulty::Medium
           : position == 2 ? Difficulty::Hard
           : position == 3 ? Difficulty::Expert
                           : Difficulty::Easy;
}
}  // namespace

DialogDifficulty::DialogDifficulty() : BaseDialog(DialogIndex::DialogDifficulty) {
    Panel* panel = BuildCard(kCardSize);
    const float top = -kCardSize.y / 2;
    AddTitle(*panel, "DIFFICULTY", top + 140);
    style::AddLabel(*panel, "Subtitle", "How strong should the computer play?", style::kFontBody,
                    style::kTextSecondary, {700, 70}, {0, top + 240});

    _txtDifficulty = style::AddLabel(*panel, "TxtDifficulty", LabelFor(0), style::kFontHeading,
                                     style::kAccentText, {600, 100}, {0, top + 370}, true);
    _slider = panel->Add<Slider>("SliderDifficulty");
    _slider->size = {640, 110};
    _slider->position = {0, top + 490};
    _slider->trackColor = style::Themed(_slider->trackColor, style::kDarkRoles.divider);
    _slider->minValue = 0;
    _slider->maxValue = 2;
    _slider->wholeNumbers = true;
    _slider->onValueChanged = [this](float v) { _txtDifficulty->SetText(LabelFor(v)); };

    // A dot under each position.
    for (int i = 0; i < 4; ++i) {
        _marks[i] = panel->Add<Panel>("Mark" + std::to_string(i), style::kDivider, 9);
        _marks[i]->size = {18, 18};
    }
    PlaceMarks(3);

    const float buttonsY = kCardSize.y / 2 - 130;
    _btnExit = AddDialogButton(*panel, "BtnExit", "Close", style::ButtonKind::Secondary, kButtonSize,
                               {-180, buttonsY});
    _btnSelect = AddDialogButton(*panel, "BtnSelect", "Select", style::ButtonKind::Primary, kButtonSize,
                                 {180, buttonsY});
    _btnSelect->AddListener([this] { OnClickSelect(); });
    _btnExit->AddListener([this] { OnClickExit(); });
    backButton = _btnExit;
}

void DialogDifficulty::PlaceMarks(int positions) {
    const float top = -kCardSize.y / 2;
    for (int i = 0; i < 4; ++i) {
        const float step = (_slider->size.x - _slider->size.y) / static_cast<float>(positions - 1);
        _marks[i]->position = {-_slider->size.x / 2 + _slider->size.y / 2 + i * step, top + 575};
        _marks[i]->SetActive(i < positions);
    }
}

std::string DialogDifficulty::LabelFor(float sliderValue) {
    const long position = std::lround(sliderValue);
    return position == 1 ? "Medium" : position == 2 ? "Hard" : position == 3 ? "Expert" : "EASY";
}

void DialogDifficulty::OnSetup(const DialogParam* param) {
    const auto* difficulty = dynamic_cast<const DialogDifficultyParam*>(param);
    callBackWhenSelectDone = difficulty ? difficulty->callBackWhenSelectDone : nullptr;
    const bool expert = difficulty && difficulty->offerExpert;
    _slider->maxValue = expert ? 3 : 2;
    PlaceMarks(expert ? 4 : 3);
    // A game without Expert opens at Hard when the last game was played at Expert.
    const int current = std::min(static_cast<int>(GameSettingMgr::_Difficulty), expert ? 3 : 2);
    _slider->SetValue(static_cast<float>(current), false);
    _txtDifficulty->SetText(LabelFor(_slider->value()));
}

void DialogDifficulty::OnClickSelect() {
    if (!TryAnswer()) return;
    GameSettingMgr::_Difficulty = FromSlider(_slider->value());
    HideSelf([done = callBackWhenSelectDone] {
        if (done) done();
    });
}

void DialogDifficulty::OnClickExit() {
    if (!TryAnswer()) return;
    HideSelf();
}

}  // namespace qb
