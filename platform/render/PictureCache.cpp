/*
 * Turns resource paths into textures, first through the provider registered under the longest
 * matching prefix and otherwise from an image file. Get looks in the map, then takes the worker's
 * picture or draws it on the spot, and last tries the file; whatever comes out is stored, so a
 * path is resolved once until Clear. Prepare and AdoptFinished move that work ahead of the frame
 * that needs it. The provider table is shared with the worker and guarded by a mutex, while the
 * map of pictures has no lock.
 */
#include "platform/render/PictureCache.h"

#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Content.h"

namespace qb {

namespace {
// Providers are looked up from the picture preparer's worker too.
std::mutex& ProvidersMutex() {
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, PictureProvider>& Providers() {
    static std::map<std::string, PictureProvider> providers;
    return providers;
}
}  // namespace

SDL_Texture* TextureFromImage(SDL_Renderer* r, const Image& image, SDL_Surface** keep) {
    // The surface borrows the image's pixels (a row 100 pixels wide takes 400 bytes), so the image
    // must stay alive until the texture and the copy are made.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    Uint32 format = 0;
    // The copy is kept only if the texture itself holds ARGB8888, the format of these pixels. It
    // then belongs to the caller.
    if (keep && t && SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_ARGB8888)
        *keep = SDL_DuplicateSurface(s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

void PictureProviders::Register(const std::string& prefix, PictureProvider provider) {
    std::lock_guard lock(ProvidersMutex());
    Providers()[prefix] = std::move(provider);
}

bool PictureProviders::Provide(const std::string& path, Image& out) {
    PictureProvider best;
    {
        std::lock_guard lock(ProvidersMutex());
        std::size_t bestLength = 0;
        for (auto& [prefix, provider] : Providers())
            if (path.rfind(prefix, 0) == 0 && prefix.size() >= bestLength) {
                // The longest prefix wins: for "cards/back/red", "cards/back" beats "cards/". The
                // provider is copied so that it draws after the lock is released, and both threads
                // can draw at once.
                best = provider;
                bestLength = prefix.size();
            }
    }
    return best && best(path, out);
}

void PictureCache::Prepare(const std::vector<std::string>& paths) {
    std::vector<std::string> missing;
    for (const std::string& path : paths)
        if (!_pictures.count(path)) missing.push_back(path);
    if (!missing.empty()) _preparer.Prepare(missing);
}

// The map alone would free the textures but leave their entries in the target and the serials, so
// both must outlive the cache.
PictureCache::~PictureCache() {
    Clear();
}

void PictureCache::Clear() {
    // A texture made later at a freed one's address is another picture: it must find neither the old
    // pixels nor the old number (which would pass a changed frame for the last one).
    for (auto& [path, picture] : _pictures) {
        // Paths found missing are stored as null and own nothing.
        if (!picture || !picture->texture) continue;
        _serials.Forget(picture->texture);
        if (auto kept = _target.sources.find(picture->texture); kept != _target.sources.end()) {
            SDL_FreeSurface(kept->second);
            _target.sources.erase(kept);
        }
    }
    // Last, since the loop needs the texture addresses as keys.
    _pictures.clear();
}

std::unique_ptr<Picture> PictureCache::Make(SDL_Renderer* sdl, const Image& image) {
    auto picture = std::make_unique<Picture>();
    SDL_Surface* kept = nullptr;
    picture->texture = TextureFromImage(sdl, image, &kept);
    if (kept) _target.sources[picture->texture] = kept;
    picture->width = image.width;
    picture->height = image.height;
    return picture;
}

void PictureCache::AdoptFinished(SDL_Renderer* sdl) {
    std::string path;
    Image image;
    if (!_preparer.TakeFinished(path, image)) return;
    // A path that Get has settled meanwhile keeps its entry, even a null one.
    if (!_pictures.count(path) && image.width > 0) _pictures[path] = Make(sdl, image);
}

const Picture* PictureCache::Get(SDL_Renderer* sdl, const std::string& path) {
    if (auto it = _pictures.find(path); it != _pictures.end()) return it->second.get();
    std::unique_ptr<Picture> picture;
    Image image;
    const bool drawn = _preparer.Await(path, image) || PictureProviders::Provide(path, image);
    // Counted before the outcome is known, so a missing path counts too.
    ++made;
    if (drawn && image.width > 0) {
        picture = Make(sdl, image);
    } else {
        std::string file = path;
        // "ui/coin" becomes "ui/coin.png", while "ui/coin.jpg" stays as it is.
        if (std::filesystem::path(file).extension().empty()) file += ".png";
        if (Content::Exists(file)) {
            SDL_Surface* s = IMG_Load((Content::Root() / file).string().c_str());
            if (s) {
                picture = std::make_unique<Picture>();
                picture->texture = SDL_CreateTextureFromSurface(sdl, s);
                SDL_SetTextureScaleMode(picture->texture, SDL_ScaleModeLinear);
                picture->width = s->w;
                picture->height = s->h;
                SDL_FreeSurface(s);
            }
        }
        if (!picture) Log::Warning("[Renderer] missing picture " + path);
    }
    auto* raw = picture.get();
    // Null is stored as well, so that a missing path is neither searched for nor warned about
    // again.
    _pictures[path] = std::move(picture);
    return raw;
}

}  // namespace qb
