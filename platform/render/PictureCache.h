#pragma once
// Pictures by resource path, made once: drawn by a registered provider (on the preparer's worker when asked
// ahead) or loaded from a PNG under content/. Pictures drawn by a provider keep a copy of their pixels for
// the software target's own blending.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/PicturePreparer.h"
#include "platform/render/SoftwareTarget.h"
#include "platform/ui/Image.h"

namespace qb {

class Picture {
  public:
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    ~Picture() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

// A smoothly scaled, blending texture of the image; `keep`, when given, receives a copy of its pixels.
SDL_Texture* TextureFromImage(SDL_Renderer* r, const Image& image, SDL_Surface** keep = nullptr);

class PictureCache {
  public:
    PictureCache(SoftwareTarget& target, TextureSerials& serials) : _target(target), _serials(serials) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    // nullptr (once warned) when the path names no picture.
    const Picture* Get(SDL_Renderer* sdl, const std::string& path);
    // Procedural pictures not made yet are drawn on a worker meanwhile.
    void Prepare(const std::vector<std::string>& paths);
    // Makes the texture of one picture the worker has finished, if any: called once a frame, so that the
    // frame that first shows a prepared picture finds it made.
    void AdoptFinished(SDL_Renderer* sdl);
    // Frees every picture, with the software target's copy of its pixels and its texture's number.
    void Clear();
    // Pictures made so far in a frame's drawing (not those made ahead).
    std::size_t made = 0;

  private:
    std::unique_ptr<Picture> Make(SDL_Renderer* sdl, const Image& image);
    SoftwareTarget& _target;
    TextureSerials& _serials;
    PicturePreparer _preparer;
    std::unordered_map<std::string, std::unique_ptr<Picture>> _pictures;
};

}  // namespace qb
