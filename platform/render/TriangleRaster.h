#pragma once
// Untextured triangle lists drawn on ARGB8888 pixels exactly as SDL's software renderer draws them with a
// plain white texture: the same pairing of triangles into rectangles, the same covered pixels (edge functions
// at pixel centres, top-left rule), the same colour interpolation and blending. Spans are blended a row at a
// time instead of a pixel at a time.
#include <cstdint>
#include <span>

struct SDL_Vertex;

namespace qb::pixels {

struct Surface {
    std::uint32_t* pixels;
    int pitch;  // in pixels
    int width, height;
};
struct Box {
    int x, y, w, h;
};

// Whether the list can be drawn here: every texture coordinate the same and inside the texture (SDL refuses
// a list with one outside), whole triangles.
bool WhiteTrianglesDrawable(std::span<const SDL_Vertex> vertices);
// Draws it within `clip` (already inside the surface).
void DrawWhiteTriangles(const Surface& target, const Box& clip, std::span<const SDL_Vertex> vertices);

}  // namespace qb::pixels
