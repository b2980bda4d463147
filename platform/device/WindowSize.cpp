#include "platform/device/WindowSize.h"

#include "platform/storage/KeyValueStore.h"

namespace qb {

std::pair<int, int> WindowSize::Stored(int defaultWidth, int defaultHeight) {
    const int w = Prefs::GetInt(kWidthKey, 0), h = Prefs::GetInt(kHeightKey, 0);
    if (w < kMin || w > kMax || h < kMin || h > kMax) return {defaultWidth, defaultHeight};
    return {w, h};
}

void WindowSize::Store(int width, int height) {
    if (width < kMin || width > kMax || height < kMin || height > kMax) return;
    if (Stored(0, 0) == std::pair{width, height}) return;  // no write when nothing changed
    Prefs::SetInt(kWidthKey, width);
    Prefs::SetInt(kHeightKey, height);
}

}  // namespace qb
