#pragma once
// Left-handed play: the controls a thumb reaches for (Solitaire's stock, the Sudoku pad, Carrom's slider,
// Block Puzzle's offers) move to the left. The settings set it at start-up and on every change; a screen
// that lays these out reads it and lays out again when it changes.
namespace qb::style {

bool LeftHanded();
void SetLeftHanded(bool leftHanded);

}  // namespace qb::style
