#pragma once
// What the renderer holds behind its interface, shared by its source files: the frame's calls, the software
// target's shortcuts, the still layers, the text and picture caches, and the textures plain shapes are made
// of.
#include <SDL.h>

#include "platform/render/DrawCall.h"
#include "platform/render/FrameRecorder.h"
#include "platform/render/PictureCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareTarget.h"
#include "platform/render/StaticLayers.h"
#include "platform/render/TextCache.h"

namespace qb {

struct Renderer::Impl {
    TextureSerials serials;
    SoftwareTarget target{serials};
    FrameRecorder frames{target, serials};
    StaticLayers layers{target, serials};
    TextCache text{serials, target};
    PictureCache pictures{target, serials};
    // Anti-aliased discs (crisp, and soft for shadows) and the plain shapes' white texture.
    SDL_Texture* disc = nullptr;
    SDL_Texture* softDisc = nullptr;
    SDL_Texture* white = nullptr;
    // Texts, pictures and still layers made before this frame began.
    std::size_t madeBefore = 0;
    // Texts beyond this many made in a frame are left for the next (0: no limit), and whether any was.
    std::size_t makeLimit = 0;
    bool leftOver = false;
    std::size_t Made() const { return text.made + pictures.made + layers.made; }
};

}  // namespace qb
