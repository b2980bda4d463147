#pragma once
// Opaque, untextured triangles that seldom change (a board under moving pieces), rasterised once into a
// picture at the very pixels they cover on the target, and copied from then on until they differ.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawCall.h"
#include "platform/render/SoftwareTarget.h"

namespace qb {

struct StaticLayer {
    std::vector<SDL_Vertex> vertices;  // in target pixels, as rasterised
    SDL_Surface* pixels = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Rect box{};
    std::int64_t lastUsed = 0;
};

class StaticLayers {
  public:
    StaticLayers(SoftwareTarget& target, TextureSerials& serials) : _target(target), _serials(serials) {}
    ~StaticLayers();
    StaticLayers(const StaticLayers&) = delete;
    StaticLayers& operator=(const StaticLayers&) = delete;

    // The picture under `key` of these triangles (in target pixels, on a target of outW x outH), made again
    // when they differ; nullptr when there is none to copy (the plain triangles stand).
    const StaticLayer* Get(SDL_Renderer* sdl, const void* key, std::span<const SDL_Vertex> triangles,
                           int outW, int outH);
    // Frees the layers not used for 600 frames.
    void Trim(std::int64_t now);
    // Layers rasterised so far.
    std::size_t made = 0;

  private:
    void Free(StaticLayer& layer);
    SoftwareTarget& _target;
    TextureSerials& _serials;
    std::unordered_map<const void*, StaticLayer> _layers;
};

}  // namespace qb
