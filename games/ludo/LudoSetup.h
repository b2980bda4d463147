#pragma once
// Who sits where: the setup choices turned into seats (colour and kind per seat, Blue first, then Red,
// Green, Yellow), and the screen-shape rules of the board's screen.
#include <vector>

#include "games/ludo/TokenManager.h"

namespace qb::ludo {

// playerCount seats; with numberAI 0 every seat is a person, otherwise seat 0 is the person and the others
// are the computer; numberAI equal to playerCount makes every seat the computer.
std::vector<Seat> SeatsFor(int playerCount, int numberAI);
// Against the computer with a chosen colour: every seat is the computer except the chosen colour, which
// takes the last seat when the count would leave it out.
std::vector<Seat> SeatsForColour(TokenType chosen, int playerCount);

// The orthographic camera's half height for a screen of this shape: 9 for tall (> 1.8) or squat (< 1.65)
// screens, else 8.
int CameraSize(float heightOverWidth);
// The scale that makes a picture cover the camera's view.
float BackgroundScale(float cameraSize, float aspect, float pictureWidth, float pictureHeight);

}  // namespace qb::ludo
