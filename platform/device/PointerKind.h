#pragma once
// Which kind of pointer the player is using, so a hint can name the gesture that fits: the last pointer
// input seen decides; before any, phones and tablets count as touch and the desktop as a mouse.
namespace qb {

enum class PointerKind { Mouse, Touch };

PointerKind CurrentPointerKind();
void NotePointerKind(PointerKind kind);
// Tests and the headless driver start from the platform's default again.
void ResetPointerKind();

// The text for the pointer in use.
inline const char* ForPointer(const char* touch, const char* mouse) {
    return CurrentPointerKind() == PointerKind::Touch ? touch : mouse;
}

}  // namespace qb
