#pragma once
// The colours of the board and pieces, shared by the 3D board and the flat piece art of menus and cards.
#include "platform/core/Geometry.h"

namespace qb::checkers::palette {

inline constexpr Color kDarkSquare = Color::Hex(0x3F7A4F);
inline constexpr Color kLightSquare = Color::Hex(0xF1E7CF);
inline constexpr Color kWhitePiece = Color::Hex(0xF6F0E4);
inline constexpr Color kBlackPiece = Color::Hex(0x30343B);
inline constexpr Color kCrown = Color::Hex(0xF2B705);
inline constexpr Color kCrownEdge = Color::Hex(0x7A4F00);

}  // namespace qb::checkers::palette
