#pragma once
// Text rasterised by SDL_ttf at its pixel size: one texture per text, size, weight and wrap width, freed when
// not used for a while, and the measured sizes remembered (labels measure on every frame to shrink to fit).
// Each texture's pixels are kept for the software target too, which blends its tinted copies itself.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/render/DrawCall.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareTarget.h"

namespace qb {

struct TextKey {
    std::string text;
    int px;
    bool bold;
    int wrapPx;  // 0: one line
    bool operator<(const TextKey& o) const {
        return std::tie(px, bold, wrapPx, text) < std::tie(o.px, o.bold, o.wrapPx, o.text);
    }
};

struct TextEntry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::int64_t lastUsed = 0;
};

class TextCache {
  public:
    TextCache(TextureSerials& serials, SoftwareTarget& target);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text's size in pixels, remembered when `remember`; nothing without a font.
    std::optional<std::pair<int, int>> Measure(const TextKey& key, bool remember);
    // The text's texture, made on first use; nullptr when it cannot be made.
    const TextEntry* Texture(SDL_Renderer* sdl, const TextKey& key, TextAlign align);
    bool Has(const TextKey& key) const {
        const auto it = _texts.find(key);
        return it != _texts.end() && it->second.texture;
    }
    // Frees every texture and measure (they are in pixels of the old view scale).
    void Clear();
    // Frees the textures not used for 600 frames.
    void Trim(std::int64_t now);
    // Textures made so far.
    std::size_t made = 0;

  private:
    TTF_Font* Font(bool bold, int px);
    void Free(SDL_Texture* texture);
    TextureSerials& _serials;
    SoftwareTarget& _target;
    std::map<std::pair<bool, int>, TTF_Font*> _fonts;
    std::map<TextKey, TextEntry> _texts;
    std::map<TextKey, std::pair<int, int>> _sizes;
    bool _ttfReady = false;
    std::string _fontPath[2];
};

}  // namespace qb
