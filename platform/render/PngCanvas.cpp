#include "platform/render/PngCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/render/Renderer.h"

namespace qb {

bool DrawPng(int size, float scale, const std::function<void(Renderer&)>& draw, const std::string& path,
             std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        error = std::string("cannot create a drawing surface: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    bool ok = true;
    {
        Renderer renderer(sdl);
        renderer.SetView(scale, {0, 0});
        renderer.BeginFrame(Color(0, 0, 0, 0));
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);  // transparent wherever the drawing leaves the square
        SDL_RenderClear(sdl);
        draw(renderer);
        renderer.EndFrame();
        if (IMG_SavePNG(surface, path.c_str()) != 0) {
            error = "cannot write " + path + ": " + IMG_GetError();
            ok = false;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return ok;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    width = converted->w;
    height = converted->h;
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch, width * 4,
                    rgba.data() + static_cast<std::size_t>(y) * width * 4);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace qb
