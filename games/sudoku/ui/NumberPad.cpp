#include "games/sudoku/ui/NumberPad.h"

#include <algorithm>
#include <string>

#include "games/sudoku/GameManager.h"
#include "games/sudoku/ui/SudokuColors.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {
constexpr Color kNotesFill = Color::Hex(0xE8EEF9);

// The pad's digits on its keys: the board's colours, lighter tints on the dark theme's keys.
Color DigitColor(bool notes) {
    return notes ? style::Themed(colors::kNoteText, style::kDarkRoles.mutedText)
                 : style::Themed(colors::kPlacedText, style::kDarkRoles.accentText);
}
}  // namespace

NumberPad::NumberPad(GameManager& game) : Node("NumberPad"), _game(game) {
    for (int number = 1; number <= kMaxNumbers; ++number) {
        auto* button = Add<Button>("Num_" + std::to_string(number), style::kSurface, style::kRadiusSmall);
        button->shadowColor = style::kShadow;
        button->shadowBlur = 14;
        button->shadowOffset = {0, 6};
        button->SetLabel(std::to_string(number), style::kFontTitle, DigitColor(false), true);
        button->AddListener([this, number] {
            // A key the board does not have (one left over from a larger board between two frames)
            // only brings the pad up to date.
            if (number > Count()) {
                Sync();
                return;
            }
            if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
            _game.Board().SetNumber(number);
        });
        _buttons.push_back(button);
    }
}

Button* NumberPad::NumberButton(int number) const {
    return number >= 1 && number <= kMaxNumbers ? _buttons[number - 1] : nullptr;
}

int NumberPad::Count() const {
    const PuzzleData* puzzle = _game.Board().activePuzzleData();
    return puzzle ? std::min(puzzle->boardSize, kMaxNumbers) : kMaxNumbers;
}

void NumberPad::Update() {
    Sync();
}

void NumberPad::Sync() {
    const int count = Count();
    const bool notes = _game.Board().isNotesOn();
    for (int number = 1; number <= kMaxNumbers; ++number) {
        Button* button = _buttons[number - 1];
        button->SetActive(number <= count && _game.Board().IsNumberButtonVisible(number));
        if (notes == _notesLook) continue;
        button->color = notes ? style::Themed(kNotesFill, style::kDarkRoles.neutralButton) : style::kSurface;
        button->label()->color = DigitColor(notes);
    }
    _notesLook = notes;
}

void NumberPad::Layout() {
    // Input can arrive before the next Update (two taps in one frame, or while the app is paused), and
    // every tap lays the tree out first: the keys follow the board here too.
    Sync();
    const int count = Count();
    const float gap = style::kSpacingSmall;
    const float width = std::min(kMaxButtonWidth, (size.x - gap * (count - 1)) / count);
    const float total = width * count + gap * (count - 1);
    for (int i = 0; i < kMaxNumbers; ++i) {
        Button* button = _buttons[i];
        button->size = {width, size.y};
        button->position = {-total / 2 + width / 2 + i * (width + gap), 0};
        button->label()->style.size = std::min(style::kFontTitle, width * 0.7f);
    }
}

}  // namespace qb::sudoku
