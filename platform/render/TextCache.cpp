/*
 * Turns strings into textures and pixel sizes through SDL_ttf and remembers both, so that a
 * repeated request costs a map lookup. Measure and Texture both go through Font, which opens a
 * face once per weight and clamped size. Texture may also leave a copy of the pixels with the
 * software target, and Free takes that copy and the texture's serial away again. Trim compares its
 * argument with the frame number Texture stamps on an entry, so both must count the same frames.
 */
#include "platform/render/TextCache.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Content.h"

namespace qb {

namespace {
std::string FindFont(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/share/fonts/TTF/"}) {
        std::string p = std::string(dir) + name;
        if (std::filesystem::exists(p)) return p;
    }
    // Returned without a look at the disk: if this file cannot be opened either, Font logs the
    // path and stores a null font.
    auto shipped = Content::Root() / "fonts" / name;
    return shipped.string();
}
}  // namespace

TextCache::TextCache(TextureSerials& serials, SoftwareTarget& target) : _serials(serials), _target(target) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Warning(std::string("[Renderer] text unavailable: ") + TTF_GetError());
    _ttfReady = TTF_WasInit();
}

TextCache::~TextCache() {
    for (auto& [k, e] : _texts)
        if (e.texture) Free(e.texture);
    // Clear leaves the fonts open, since they are keyed by pixel size and stay right at any view
    // scale.
    for (auto& [k, f] : _fonts)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(bool bold, int px) {
    // Sizes outside 4 to 400 share the font of the nearer end: 1000 gets the 400 pixel one.
    px = std::clamp(px, 4, 400);
    auto key = std::make_pair(bold, px);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    if (!_ttfReady) return nullptr;
    if (_fontPath[bold].empty()) _fontPath[bold] = FindFont(bold);
    TTF_Font* f = TTF_OpenFont(_fontPath[bold].c_str(), px);
    if (!f) Log::Warning("[Renderer] cannot open font " + _fontPath[bold] + ": " + TTF_GetError());
    // A failed open is stored as null too, so the warning comes once per weight and size and not
    // on every frame.
    _fonts[key] = f;
    return f;
}

std::optional<std::pair<int, int>> TextCache::Measure(const TextKey& key, bool remember) {
    TTF_Font* font = Font(key.bold, key.px);
    if (!font) return std::nullopt;
    if (remember)
        if (auto it = _sizes.find(key); it != _sizes.end()) return it->second;
    int w = 0, h = 0;
    // TTF_SizeUTF8 measures a single line, so wrapped text is rendered in full just to read the
    // size of its surface.
    if (key.wrapPx > 0) {
        SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(),
                                                           SDL_Color{255, 255, 255, 255}, Uint32(key.wrapPx));
        if (surf) {
            w = surf->w;
            h = surf->h;
            SDL_FreeSurface(surf);
        }
    } else {
        TTF_SizeUTF8(font, key.text.c_str(), &w, &h);
    }
    if (remember) {
        // Sizes carry no frame number to age them by, so the whole map is dropped once it holds
        // more than 8192.
        if (_sizes.size() > 8192) _sizes.clear();
        _sizes.emplace(key, std::make_pair(w, h));
    }
    return std::make_pair(w, h);
}

const TextEntry* TextCache::Texture(SDL_Renderer* sdl, const TextKey& key, TextAlign align) {
    // The entry exists from here on even if the text cannot be made; its null texture makes the
    // next call try again.
    auto& entry = _texts[key];
    if (!entry.texture) {
        TTF_Font* font = Font(key.bold, key.px);
        if (!font) return nullptr;
        if (key.wrapPx > 0)
            TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
        // Rendered in white because the key holds no colour: one texture serves any tint.
        SDL_Surface* surf = key.wrapPx > 0
                                ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), {255, 255, 255, 255},
                                                                 Uint32(key.wrapPx))
                                : TTF_RenderUTF8_Blended(font, key.text.c_str(), {255, 255, 255, 255});
        if (!surf) return nullptr;
        entry.texture = SDL_CreateTextureFromSurface(sdl, surf);
        ++made;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        Uint32 format = 0;
        // Offscreen only: a window's renderer blends the texture itself.
        if (entry.texture && _target.surface && surf->format->format == SDL_PIXELFORMAT_ARGB8888 &&
            SDL_QueryTexture(entry.texture, &format, nullptr, nullptr, nullptr) == 0 &&
            format == SDL_PIXELFORMAT_ARGB8888)
            if (SDL_Surface* kept = SDL_DuplicateSurface(surf)) _target.sources[entry.texture] = kept;
        entry.w = surf->w;
        entry.h = surf->h;
        SDL_FreeSurface(surf);
    }
    entry.lastUsed = Time::frameCount();
    return &entry;
}

// The kept copy is found by the texture's address, which a later texture may get again, so it has
// to go together with the texture.
void TextCache::Free(SDL_Texture* texture) {
    _serials.Forget(texture);
    if (auto kept = _target.sources.find(texture); kept != _target.sources.end()) {
        SDL_FreeSurface(kept->second);
        _target.sources.erase(kept);
    }
    SDL_DestroyTexture(texture);
}

void TextCache::Clear() {
    for (auto& [k, e] : _texts)
        if (e.texture) Free(e.texture);
    _texts.clear();
    _sizes.clear();
}

void TextCache::Trim(std::int64_t now) {
    for (auto it = _texts.begin(); it != _texts.end();) {
        // An entry last used at frame 100 survives frame 700 and goes at 701.
        if (now - it->second.lastUsed > 600) {
            if (it->second.texture) Free(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace qb
