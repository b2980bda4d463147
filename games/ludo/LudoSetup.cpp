#include "games/ludo/LudoSetup.h"

#include <algorithm>

namespace qb::ludo {

std::vector<Seat> SeatsFor(int playerCount, int numberAI) {
    std::vector<Seat> seats;
    const int count = std::clamp(playerCount, 0, kColourCount);
    for (int i = 0; i < count; ++i) {
        const bool computer = numberAI >= count ? true : (numberAI > 0 && i > 0);
        seats.push_back({static_cast<TokenType>(i), computer ? TokenPlayer::Computer : TokenPlayer::Human});
    }
    return seats;
}

std::vector<Seat> SeatsForColour(TokenType chosen, int playerCount) {
    std::vector<Seat> seats;
    const int count = std::clamp(playerCount, 0, kColourCount);
    for (int i = 0; i < count; ++i) {
        const auto type = static_cast<TokenType>(i);
        seats.push_back({type, type == chosen ? TokenPlayer::Human : TokenPlayer::Computer});
    }
    if (count > 0 && Index(chosen) >= count) seats.back() = {chosen, TokenPlayer::Human};
    return seats;
}

int CameraSize(float heightOverWidth) {
    return heightOverWidth > 1.8f || heightOverWidth < 1.65f ? 9 : 8;
}

float BackgroundScale(float cameraSize, float aspect, float pictureWidth, float pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return 1;
    return std::max(2 * cameraSize * aspect / pictureWidth, 2 * cameraSize / pictureHeight);
}

}  // namespace qb::ludo
