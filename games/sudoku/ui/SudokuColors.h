#pragma once
// The board's colours, a set for each theme. Every digit colour keeps 4.5:1 against every cell fill it can
// sit on (board, related, same number, selected, hint, incorrect), and the states colour alone cannot tell
// apart also carry a mark.
#include "platform/core/Geometry.h"
#include "shell/style/Style.h"

namespace qb::sudoku::colors {

struct BoardColors {
    Color board, thinLine, boxLine;
    Color related, sameNumber, selected, selectedFrame, incorrectFill;
    Color hintArea, hintTarget, hintFrame;  // the cells a hint's explanation names, and the cell it filled
    Color givenText, placedText, incorrectText, hintText, noteText;
};

inline constexpr BoardColors kLight{
    .board = Color::Hex(0xFFFFFF),
    .thinLine = Color::Hex(0xC3CBD8),
    .boxLine = Color::Hex(0x334155),
    .related = Color::Hex(0xE8EEF9),
    .sameNumber = Color::Hex(0xD4E1FA),
    .selected = Color::Hex(0xBFD3F8),
    .selectedFrame = Color::Hex(0x2563EB),
    .incorrectFill = Color::Hex(0xFDE2E2),
    .hintArea = Color::Hex(0xE4F4E8),
    .hintTarget = Color::Hex(0xC6EBD0),
    .hintFrame = Color::Hex(0x15803D),
    .givenText = Color::Hex(0x1F2937),
    .placedText = Color::Hex(0x1E40AF),
    .incorrectText = Color::Hex(0xA61B1B),
    .hintText = Color::Hex(0x166534),
    .noteText = Color::Hex(0x4B5563),
};

// The board is the dark surface, the box lines light; digits take light tints of the same hues.
inline constexpr BoardColors kDark{
    .board = Color::Hex(0x1F2937),
    .thinLine = Color::Hex(0x3A4556),
    .boxLine = Color::Hex(0x94A3B8),
    .related = Color::Hex(0x283548),
    .sameNumber = Color::Hex(0x2A3F6B),
    .selected = Color::Hex(0x1E3A8A),
    .selectedFrame = Color::Hex(0x60A5FA),
    .incorrectFill = Color::Hex(0x4A1D24),
    .hintArea = Color::Hex(0x1C3B2E),
    .hintTarget = Color::Hex(0x175237),
    .hintFrame = Color::Hex(0x4ADE80),
    .givenText = Color::Hex(0xF3F4F6),
    .placedText = Color::Hex(0x93C5FD),
    .incorrectText = Color::Hex(0xFCA5A5),
    .hintText = Color::Hex(0x86EFAC),
    .noteText = Color::Hex(0xC2C9D3),
};

// The number pad's digits on its light keys.
inline constexpr Color kPlacedText = kLight.placedText;
inline constexpr Color kNoteText = kLight.noteText;

// The set for the theme in use, read when drawing.
inline const BoardColors& Now() {
    return style::IsDark() ? kDark : kLight;
}
// A widget's colour made once: the pair is remembered, so a switch of theme recolours it.
inline Color Themed(Color BoardColors::*role) {
    return style::Themed(kLight.*role, kDark.*role);
}

}  // namespace qb::sudoku::colors
